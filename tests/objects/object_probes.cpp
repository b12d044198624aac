/*
 * Turns a draw into evidence a test can assert on, by two routes. Screen draws go through
 * drawCheckingBracket, which clears, draws, compares the GL state and returns the pixels as an
 * Image for the counters and span finders to scan. The feedback route captures the primitives as
 * numbers and parses them into a list instead. The projection functions say where a scene point
 * lands, and the nearby-pixel probes then read the screen directly, so a draw must come before
 * them. Everything works on the current GL context and the global viewer, whose settings persist
 * from one call to the next.
 */
#include "objects/object_probes.h"

#include "support/gl_state_snapshot.h"

#include "core/camera.h"
#include "core/edition.h"
#include "core/viewer_state.h"
#include "input/keyboard.h"
#include "objects/catalogue.h"

#include <GL/glu.h>
#include <cmath>
#include <cstdlib>
#include <cstring>

const PassCase PASS_CASES[4] = {{true, false}, {false, true}, {true, true}, {false, false}};

// Each turn brings the named side round to +z. For example, 90 degrees about y takes (-1, 0, 0) to
// (0, 0, 1), so "-x" needs +90 and "+x" needs -90.
const FacingTurn FACING_TURNS[6] = {
    {"+z", 0.0, {0.0, 1.0, 0.0}},   {"-z", 180.0, {0.0, 1.0, 0.0}}, {"-x", 90.0, {0.0, 1.0, 0.0}},
    {"+x", -90.0, {0.0, 1.0, 0.0}}, {"+y", 90.0, {1.0, 0.0, 0.0}},  {"-y", -90.0, {1.0, 0.0, 0.0}},
};

const FacingTurn& facingTurn(const char* side) {
    for (const FacingTurn& turn : FACING_TURNS) {
        if (std::strcmp(turn.side, side) == 0) {
            return turn;
        }
    }
    // The failure is not fatal, so the caller still gets a valid reference, to the "+z" entry,
    // which turns by 0 degrees.
    ADD_FAILURE() << "no side " << side;
    return FACING_TURNS[0];
}

std::ostream& operator<<(std::ostream& out, const PassCase& passes) {
    return out << "filledFaces " << passes.filledFaces << ", showLines " << passes.showLines;
}

Image drawCheckingBracket(const std::function<void()>& draw) {
    // Reading the error also removes it from GL, so one left by earlier code is reported here and
    // not blamed on the draw.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "an error was queued before the draw";
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const GlStateSnapshot before = withoutDrawnValues(glStateSnapshot());
    draw();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "the draw queued a GL error";
    EXPECT_EQ(describeDifferences(before, withoutDrawnValues(glStateSnapshot())), "")
        << "left changed by the draw";
    // Read only after the comparison, so nothing the read-back does to the GL state can count
    // against the draw. The checks above are non-fatal, so an image comes back even when they
    // fail.
    return readScreen();
}

Image drawCheckingBracket() {
    return drawCheckingBracket([] { drawCurrentObject(); });
}

Image drawWithPasses(const PassCase& passes) {
    // The switches stay as set here after the call returns.
    viewer.filledFaces = passes.filledFaces;
    viewer.showLines = passes.showLines;
    return drawCheckingBracket();
}

bool isLineColor(const Rgb& c) {
    return withinTolerance(c, LINE_RGB, 6);
}
bool isFrontMaterial(const Rgb& c) {
    return !isBackground(c) && c.r > c.g + 20;
}
bool isBackMaterial(const Rgb& c) {
    // The line colour has to be excluded by name: at (51, 76, 102) its green exceeds its red by
    // 25, which would pass the green test.
    return !isBackground(c) && !isLineColor(c) && c.g > c.r + 20;
}

int countPixels(const Image& image, bool (*test)(const Rgb&)) {
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            count += test(image.at(x, y)) ? 1 : 0;
        }
    }
    return count;
}

int countDrawn(const Image& image) {
    return countPixels(image, [](const Rgb& c) { return !isBackground(c); });
}

// Walks the size of a and reads b at the same coordinates, so b must be at least as large.
// Differences within the tolerance of 2 count as equal.
int countDifferent(const Image& a, const Image& b) {
    int count = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            count += withinTolerance(a.at(x, y), b.at(x, y), 2) ? 0 : 1;
        }
    }
    return count;
}

namespace {

// The first and last of `count` pixels, in the order `pixelAt` visits them, that are drawn.
template <typename PixelAt> Span drawnSpan(int count, PixelAt pixelAt) {
    // Starts as first -1, last -2, so a line with nothing drawn has length -2 - (-1) + 1 = 0.
    Span span;
    for (int i = 0; i < count; ++i) {
        if (!isBackground(pixelAt(i))) {
            // Set once, while last keeps moving, so gaps are included: drawn pixels 3, 4 and 9
            // give 3 to 9, length 7.
            span.first = span.first < 0 ? i : span.first;
            span.last = i;
        }
    }
    return span;
}

} // namespace

Span drawnSpanOfRow(const Image& image, int y) {
    return drawnSpan(image.width, [&](int x) { return image.at(x, y); });
}

Span drawnSpanOfColumn(const Image& image, int x) {
    return drawnSpan(image.height, [&](int y) { return image.at(x, y); });
}

Image drawTurned(const FacingTurn& turn) {
    // Needs the model-view matrix to be the current one. Push and pop lie outside the checked
    // draw, so the turn is in both snapshots and does not show up as a difference.
    glPushMatrix();
    glRotated(turn.angle, turn.axis[0], turn.axis[1], turn.axis[2]);
    Image image = drawCheckingBracket();
    glPopMatrix();
    return image;
}

namespace {

// Counted in floats. A triangle takes 23 of them (token, vertex count, 3 x 7 values), so about
// 91,000 triangles fit.
constexpr int FEEDBACK_CAPACITY = 1 << 21;
constexpr int VALUES_PER_VERTEX = 7; // GL_3D_COLOR in RGBA mode: x, y, z, r, g, b, a

// Moves `at` past the vertex, leaving it on the next vertex or token.
FeedbackVertex readVertex(const std::vector<GLfloat>& buffer, size_t& at) {
    FeedbackVertex vertex{{buffer[at], buffer[at + 1], buffer[at + 2]},
                          {buffer[at + 3], buffer[at + 4], buffer[at + 5], buffer[at + 6]}};
    at += VALUES_PER_VERTEX;
    return vertex;
}

// Walks a stream of variable-length records, each a token followed by its data. Only polygons
// carry a vertex count; for the other kinds the token itself fixes the length.
std::vector<FeedbackPrimitive> parseFeedback(const std::vector<GLfloat>& buffer, size_t size) {
    std::vector<FeedbackPrimitive> primitives;
    for (size_t at = 0; at < size;) {
        const GLenum token = GLenum(buffer[at++]);
        if (token == GL_PASS_THROUGH_TOKEN) {
            // A pass-through token is followed by one value, which is skipped so that the next
            // read falls on a token.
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
            // The length of an unknown record cannot be told, so parsing stops and returns the
            // primitives read so far.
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
    // GL requires the buffer to be set before feedback mode is entered.
    glFeedbackBuffer(FEEDBACK_CAPACITY, GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    drawCurrentObject();
    // Leaving feedback mode returns the number of values written, or a negative number if they did
    // not fit. An overflow is reported and then parsed as an empty list.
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
        // Only the first vertex's colour is compared, so a primitive shaded from one colour to
        // another is counted by where it starts.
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

// Only the model-view matrix is fixed here; the projection and viewport are still the current
// ones. The matrix mode is GL_MODELVIEW on return.
WindowPoint projectInReferenceFrame(double x, double y, double z) {
    GLdouble modelview[16];
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    gluLookAt(0.0, 0.0, 5.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    // GL applies the last call to the point first: the turn of -30 about y, then 15 about x, then
    // the view from z = 5.
    glRotatef(15.0f, 1.0f, 0.0f, 0.0f);
    glRotatef(-30.0f, 0.0f, 1.0f, 0.0f);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glPopMatrix();
    return projectToWindow(modelview, x, y, z);
}

::testing::AssertionResult nearbyPixelIs(const WindowPoint& point, const Rgb& color, int radius,
                                         int tolerance) {
    // Pixel centres lie at half coordinates, so 240.5 belongs to pixel 240. Floor also keeps -0.5
    // in pixel -1, where a plain cast would give 0.
    const int cx = int(std::floor(point.x));
    const int cy = int(std::floor(point.y));
    // The largest difference in a single channel: (51, 76, 102) against (53, 70, 102) gives 6.
    auto distance = [&](const Rgb& c) {
        return std::max(
            {std::abs(c.r - color.r), std::abs(c.g - color.g), std::abs(c.b - color.b)});
    };
    Rgb closest = readPixel(cx, cy);
    int closestX = cx, closestY = cy;
    for (int y = cy - radius; y <= cy + radius; ++y) {
        for (int x = cx - radius; x <= cx + radius; ++x) {
            const Rgb c = readPixel(x, y);
            // Strictly less, so on a tie the centre pixel, or else the first one found, is kept
            // and reported.
            if (distance(c) < distance(closest)) {
                closest = c;
                closestX = x;
                closestY = y;
            }
        }
    }
    auto result = distance(closest) <= tolerance ? ::testing::AssertionSuccess()
                                                 : ::testing::AssertionFailure();
    return result << "the pixel closest to " << color << " within " << radius << " of (" << cx
                  << ", " << cy << ") is " << closest << " at (" << closestX << ", " << closestY
                  << ")";
}

bool nearbyPixelsAreBackground(const WindowPoint& point, int radius) {
    // The point's own pixel plus radius on both sides: radius 2 checks a 5 x 5 square.
    const int side = 2 * radius + 1;
    return countNonBackground(int(std::floor(point.x)) - radius, int(std::floor(point.y)) - radius,
                              side, side) == 0;
}
