// Probes for the object tests: what GL's feedback mode reports of a draw, where a point of the
// scene lands in the window, and the stack state that a draw must leave as it found it.
#pragma once

#include "support/gl_session.h"

#include <GL/gl.h>
#include <vector>

struct WindowPoint {
    double x, y, z; // GL window coordinates, z the depth in 0..1
};

struct FeedbackVertex {
    WindowPoint position;
    GLfloat color[4];
};

struct FeedbackPrimitive {
    GLenum token; // GL_POINT_TOKEN, GL_LINE_TOKEN (also for line resets) or GL_POLYGON_TOKEN
    std::vector<FeedbackVertex> vertices;
};

// The primitives that drawing the selected object hands to the rasteriser (after culling and
// clipping), with their window positions and final colours; nothing reaches the frame buffer.
std::vector<FeedbackPrimitive> feedbackOfSelectedObject();

bool colorIs(const GLfloat actual[4], const GLfloat expected[4], float tolerance = 0.01f);

// Primitives of one kind drawn in one colour.
int countPrimitives(const std::vector<FeedbackPrimitive>& primitives, GLenum token,
                    const GLfloat color[4]);
int countPrimitives(const std::vector<FeedbackPrimitive>& primitives, GLenum token);

// Where an object-space point lands under the current model-view and projection matrices.
WindowPoint projectToWindow(double x, double y, double z);
// The same under a model-view matrix given in GL's column-major order.
WindowPoint projectToWindow(const GLdouble modelview[16], double x, double y, double z);

// True if some pixel within `radius` of the point is within `tolerance` of `color`.
bool nearbyPixelIs(const WindowPoint& point, const Rgb& color, int radius = 2, int tolerance = 10);
// True if every pixel within `radius` of the point is background.
bool nearbyPixelsAreBackground(const WindowPoint& point, int radius = 2);

// The stacks and the model-view matrix, compared before and after a draw.
struct StackState {
    GLint attribDepth;
    GLint modelviewDepth;
    GLint matrixMode;
    std::vector<GLfloat> modelview;
};
StackState stackState();
void expectStackStateUnchanged(const StackState& before, const StackState& after);
