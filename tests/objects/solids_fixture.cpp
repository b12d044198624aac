/*
 * Draws a chosen object into the current GL context, checks that the draw gave back the GL state
 * it touched, and reads the frame into an image that tests measure by colour. A test first sets
 * the selection and switches in the shared viewer and may turn the modelview matrix; the checked
 * draw then clears, snapshots, draws, compares and reads back. The colour predicates decide what
 * the pixel counts and spans see. Nothing here restores the viewer, so its settings carry over to
 * later draws in the same test.
 */
#include "objects/solids_fixture.h"

#include "core/camera.h"
#include "core/viewer_state.h"
#include "editions/edition.h"
#include "input/keyboard.h"
#include "objects/catalogue.h"

#include <cstdlib>
#include <cstring>

const PassCase PASS_CASES[4] = {{true, false}, {false, true}, {true, true}, {false, false}};

// Each turn brings the named side round to +z, towards a camera on that axis: -90 degrees about y
// carries +x to +z, and 90 about x carries +y there.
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
    ADD_FAILURE() << "no side " << side;
    // ADD_FAILURE does not stop the function, so a valid reference is still needed.
    return FACING_TURNS[0];
}

std::ostream& operator<<(std::ostream& out, const PassCase& passes) {
    return out << "filledFaces " << passes.filledFaces << ", showLines " << passes.showLines;
}

int catalogueIndex(const char* name) {
    for (int i = 0; i < EDITION.objectCount; ++i) {
        if (std::strcmp(EDITION.catalogue[i].name, name) == 0) {
            return i;
        }
    }
    return -1;
}

void selectObject(const char* name) {
    const int index = catalogueIndex(name);
    // The assertion leaves only this function: after an unknown name the caller carries on with
    // the previous selection.
    ASSERT_GE(index, 0) << "no catalogue entry " << name;
    viewer.currentObject = index;
}

Rgb Image::at(int x, int y) const {
    // Rows are packed without padding, three bytes a pixel: at width 400, pixel (2, 1) starts at
    // byte 1206. The position must lie inside the image.
    const unsigned char* p = &rgb[(size_t(y) * width + x) * 3];
    return {p[0], p[1], p[2]};
}

Image readScreen() {
    return {viewer.windowWidth, viewer.windowHeight, readImage()};
}

namespace {

const GLenum TOUCHED_CAPABILITIES[] = {GL_LIGHTING,    GL_CULL_FACE,      GL_NORMALIZE,
                                       GL_AUTO_NORMAL, GL_COLOR_MATERIAL, GL_BLEND};

struct BracketedState {
    GLint attribDepth;
    GLint modelviewDepth;
    GLint matrixMode;
    std::vector<GLfloat> modelview;
    std::vector<bool> enabled;
    GLint shadeModel;
    GLint frontFace;

    bool operator==(const BracketedState&) const = default;
};

BracketedState bracketedState() {
    // The values follow the declaration order of the fields; the empty list is filled by the loop
    // below.
    BracketedState state{glInt(GL_ATTRIB_STACK_DEPTH),
                         glInt(GL_MODELVIEW_STACK_DEPTH),
                         glInt(GL_MATRIX_MODE),
                         glFloats(GL_MODELVIEW_MATRIX, 16),
                         {},
                         glInt(GL_SHADE_MODEL),
                         glInt(GL_FRONT_FACE)};
    for (GLenum capability : TOUCHED_CAPABILITIES) {
        state.enabled.push_back(glIsEnabled(capability) == GL_TRUE);
    }
    return state;
}

} // namespace

Image drawCheckingBracket(const std::function<void()>& draw) {
    // Reading the error also clears it, so an earlier one is not blamed on the draw.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "an error was queued before the draw";
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const BracketedState before = bracketedState();
    draw();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "the draw queued a GL error";
    const BracketedState after = bracketedState();
    EXPECT_EQ(after.attribDepth, before.attribDepth);
    EXPECT_EQ(after.modelviewDepth, before.modelviewDepth);
    EXPECT_EQ(after.matrixMode, before.matrixMode);
    // Exact float comparison works for a matrix restored by a pop; undoing a transform by its
    // inverse could leave rounding differences.
    EXPECT_EQ(after.modelview, before.modelview);
    EXPECT_EQ(after.enabled, before.enabled) << "lighting, culling, normalize, auto normal, "
                                                "colour material, blend";
    EXPECT_EQ(after.shadeModel, before.shadeModel);
    EXPECT_EQ(after.frontFace, before.frontFace);
    return readScreen();
}

Image drawCheckingBracket() {
    return drawCheckingBracket([] { showObject(0); });
}

namespace {

bool near(const Rgb& a, const Rgb& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

} // namespace

bool isBackground(const Rgb& c) {
    return near(c, BACKGROUND, 2);
}
bool isLineColor(const Rgb& c) {
    return near(c, LINE_RGB, 6);
}
bool isFrontMaterial(const Rgb& c) {
    // Lighting changes brightness, so the lead of red over green decides: with red 100, green 79
    // passes and 80 does not.
    return !isBackground(c) && c.r > c.g + 20;
}
bool isBackMaterial(const Rgb& c) {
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

int countDifferent(const Image& a, const Image& b) {
    int count = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            count += near(a.at(x, y), b.at(x, y), 2) ? 0 : 1;
        }
    }
    return count;
}

// Gaps are ignored: pixels drawn at 3, 4 and 9 give 3 to 9. An empty row leaves the span at its
// defaults.
Span drawnSpanOfRow(const Image& image, int y) {
    Span span;
    for (int x = 0; x < image.width; ++x) {
        if (!isBackground(image.at(x, y))) {
            span.first = span.first < 0 ? x : span.first;
            span.last = x;
        }
    }
    return span;
}

Span drawnSpanOfColumn(const Image& image, int x) {
    Span span;
    for (int y = 0; y < image.height; ++y) {
        if (!isBackground(image.at(x, y))) {
            span.first = span.first < 0 ? y : span.first;
            span.last = y;
        }
    }
    return span;
}

void pressKey(unsigned char key) {
    ConsoleCapture quiet;
    onKey(key, 0, 0);
}

Image drawTurned(const FacingTurn& turn) {
    // The turn is made outside the checked draw, so it belongs to the state that the draw must
    // give back.
    glPushMatrix();
    glRotated(turn.angle, turn.axis[0], turn.axis[1], turn.axis[2]);
    Image image = drawCheckingBracket();
    glPopMatrix();
    return image;
}

void cutOpenAtTheOrigin() {
    viewer.perspective = false;
    // Whatever lies more than 0.1 in front of the origin is clipped away.
    viewer.nearPlane = 4.9f; // the eye stands 5 in front of the origin
    applyView();
}
