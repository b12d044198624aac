// What the object tests share: selecting an entry by its name, drawing it while checking that the
// draw undid its own state changes, reading what it left on screen, what GL's feedback mode
// reports of a draw, and where a point of the scene lands in the window.
#pragma once

#include "support/gl_session.h"

#include <GL/gl.h>
#include <functional>
#include <ostream>
#include <vector>

// Where the origin reaches the screen in the default view, 100 pixels per unit in its plane.
constexpr int CENTRE_X = 240;
constexpr int CENTRE_Y = 180;

// The four ways the two passes combine.
struct PassCase {
    bool filledFaces;
    bool showLines;
};
extern const PassCase PASS_CASES[4];
std::ostream& operator<<(std::ostream& out, const PassCase& passes);

// Draws the selected entry as a frame does (without the swap) and checks that the draw left the GL
// state (stacks, matrices, enables, modes; withoutDrawnValues) and the error queue as it found
// them.
Image drawCheckingBracket();

// Runs a draw routine the same way.
Image drawCheckingBracket(const std::function<void()>& draw);

// Sets the two pass switches and draws the selected entry the same way.
Image drawWithPasses(const PassCase& passes);

// The viewer's line overlay colour, LINE_COLOR (0.2, 0.3, 0.4), as it reaches the screen: Mesa
// rounds 0.3 x 255 = 76.5 to the even 76.
constexpr Rgb LINE_RGB = {51, 76, 102};

bool isLineColor(const Rgb& c);
// Lit with the front material: warm, red above green. Lit with the back material: green above red.
bool isFrontMaterial(const Rgb& c);
bool isBackMaterial(const Rgb& c);

int countPixels(const Image& image, bool (*test)(const Rgb&));
int countDrawn(const Image& image); // everything but the background
int countDifferent(const Image& a, const Image& b);

// The first and last drawn column of a row, or an empty span.
struct Span {
    int first = -1;
    int last = -2;
    int length() const { return last - first + 1; }
};
Span drawnSpanOfRow(const Image& image, int y);
Span drawnSpanOfColumn(const Image& image, int x);

// The model-view turns that bring each side of an object centred on the origin to face the
// default camera.
struct FacingTurn {
    const char* side;
    GLdouble angle;
    GLdouble axis[3];
};
extern const FacingTurn FACING_TURNS[6];
const FacingTurn& facingTurn(const char* side); // "+x", "-x", ... "-z"

// Draws the selected entry turned by the model-view rotation.
Image drawTurned(const FacingTurn& turn);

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
// The same in the fixed frame from which the moving plane draws its axes and its small cube,
// whatever the camera does.
WindowPoint projectInReferenceFrame(double x, double y, double z);

// Some pixel within `radius` of the point is within `tolerance` of `color`. Either answer says
// what it saw: the pixel that matched, or the closest one.
::testing::AssertionResult nearbyPixelIs(const WindowPoint& point, const Rgb& color, int radius = 2,
                                         int tolerance = 10);
// True if every pixel within `radius` of the point is background.
bool nearbyPixelsAreBackground(const WindowPoint& point, int radius = 2);
