#include "objects/object_probes.h"

#include "core/viewer_state.h"
#include "objects/catalogue.h"

#include <GL/glu.h>
#include <cmath>

namespace {

constexpr int FEEDBACK_CAPACITY = 1 << 21;
constexpr int VALUES_PER_VERTEX = 7; // GL_3D_COLOR in RGBA mode: x, y, z, r, g, b, a

FeedbackVertex readVertex(const std::vector<GLfloat>& buffer, size_t& at) {
    FeedbackVertex vertex{{buffer[at], buffer[at + 1], buffer[at + 2]},
                          {buffer[at + 3], buffer[at + 4], buffer[at + 5], buffer[at + 6]}};
    at += VALUES_PER_VERTEX;
    return vertex;
}

std::vector<FeedbackPrimitive> parseFeedback(const std::vector<GLfloat>& buffer, size_t size) {
    std::vector<FeedbackPrimitive> primitives;
    for (size_t at = 0; at < size;) {
        const GLenum token = GLenum(buffer[at++]);
        if (token == GL_PASS_THROUGH_TOKEN) {
            ++at;
            continue;
        }
        FeedbackPrimitive primitive;
        int vertexCount = 0;
        if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN ||
            token == GL_COPY_PIXEL_TOKEN) {
            primitive.token = GL_POINT_TOKEN;
            vertexCount = 1;
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            primitive.token = GL_LINE_TOKEN;
            vertexCount = 2;
        } else if (token == GL_POLYGON_TOKEN) {
            primitive.token = GL_POLYGON_TOKEN;
            vertexCount = int(buffer[at++]);
        } else {
            ADD_FAILURE() << "unknown feedback token " << token;
            break;
        }
        for (int i = 0; i < vertexCount; ++i) {
            primitive.vertices.push_back(readVertex(buffer, at));
        }
        primitives.push_back(primitive);
    }
    return primitives;
}

} // namespace

std::vector<FeedbackPrimitive> feedbackOfSelectedObject() {
    std::vector<GLfloat> buffer(FEEDBACK_CAPACITY);
    glFeedbackBuffer(FEEDBACK_CAPACITY, GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    showObject(0);
    const GLint size = glRenderMode(GL_RENDER);
    EXPECT_GE(size, 0) << "feedback buffer overflow";
    return parseFeedback(buffer, size < 0 ? 0 : size_t(size));
}

bool colorIs(const GLfloat actual[4], const GLfloat expected[4], float tolerance) {
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(actual[i] - expected[i]) > tolerance) {
            return false;
        }
    }
    return true;
}

int countPrimitives(const std::vector<FeedbackPrimitive>& primitives, GLenum token,
                    const GLfloat color[4]) {
    int count = 0;
    for (const FeedbackPrimitive& primitive : primitives) {
        if (primitive.token == token && colorIs(primitive.vertices[0].color, color)) {
            ++count;
        }
    }
    return count;
}

int countPrimitives(const std::vector<FeedbackPrimitive>& primitives, GLenum token) {
    int count = 0;
    for (const FeedbackPrimitive& primitive : primitives) {
        count += primitive.token == token ? 1 : 0;
    }
    return count;
}

WindowPoint projectToWindow(const GLdouble modelview[16], double x, double y, double z) {
    GLdouble projection[16];
    GLint viewport[4];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    WindowPoint point{};
    gluProject(x, y, z, modelview, projection, viewport, &point.x, &point.y, &point.z);
    return point;
}

WindowPoint projectToWindow(double x, double y, double z) {
    GLdouble modelview[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    return projectToWindow(modelview, x, y, z);
}

bool nearbyPixelIs(const WindowPoint& point, const Rgb& color, int radius, int tolerance) {
    const int cx = int(std::floor(point.x));
    const int cy = int(std::floor(point.y));
    for (int y = cy - radius; y <= cy + radius; ++y) {
        for (int x = cx - radius; x <= cx + radius; ++x) {
            if (colorNear(readPixel(x, y), color, tolerance)) {
                return true;
            }
        }
    }
    return false;
}

bool nearbyPixelsAreBackground(const WindowPoint& point, int radius) {
    const int side = 2 * radius + 1;
    return countNonBackground(int(std::floor(point.x)) - radius, int(std::floor(point.y)) - radius,
                              side, side) == 0;
}

StackState stackState() {
    return {glInt(GL_ATTRIB_STACK_DEPTH), glInt(GL_MODELVIEW_STACK_DEPTH), glInt(GL_MATRIX_MODE),
            glFloats(GL_MODELVIEW_MATRIX, 16)};
}

void expectStackStateUnchanged(const StackState& before, const StackState& after) {
    EXPECT_EQ(after.attribDepth, before.attribDepth) << "attribute stack depth";
    EXPECT_EQ(after.modelviewDepth, before.modelviewDepth) << "model-view stack depth";
    EXPECT_EQ(after.matrixMode, before.matrixMode) << "matrix mode";
    EXPECT_EQ(after.modelview, before.modelview) << "model-view matrix";
}
