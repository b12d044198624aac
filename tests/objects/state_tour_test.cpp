// Every catalogue entry under every combination of the drawing switches, each switched by its key
// as the user would: every draw leaves the GL state as it found it (stacks, matrices, the
// switches the drawing convention touches), raises no GL error and shows the object, and the
// overlay drawn over it leaves everything as the object left it.
// Built once per edition, so that both catalogues are toured.
#include "support/gl_session.h"
#include "support/gl_state_snapshot.h"

#include "core/viewer_state.h"
#include "editions/edition.h"
#include "input/keyboard.h"
#include "overlays/overlay.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {

struct SwitchKey {
    unsigned char key;
    bool ViewerState::*field;
};

const SwitchKey SWITCH_KEYS[] = {
    {'f', &ViewerState::filledFaces},   {'l', &ViewerState::showLines},
    {'s', &ViewerState::smoothShading}, {'a', &ViewerState::antialiasing},
    {'t', &ViewerState::transparency},  {'k', &ViewerState::scissorTest},
    {'p', &ViewerState::perspective},
};
constexpr int SWITCH_COUNT = sizeof SWITCH_KEYS / sizeof SWITCH_KEYS[0];
constexpr int COMBINATIONS = 1 << SWITCH_COUNT;

// These draw a part of themselves whatever filledFaces and showLines say; the others show
// nothing while both are off.
const std::string ALWAYS_DRAWN[] = {"BezierCurve", "ColorCube", "Plano Movil"};

// Fewer pixels than this is no object: even a lines-only outline covers hundreds.
constexpr int MIN_VISIBLE_PIXELS = 50;

const char* const GL_ERROR_NAMES[] = {"GL_INVALID_ENUM",      "GL_INVALID_VALUE",
                                      "GL_INVALID_OPERATION", "GL_STACK_OVERFLOW",
                                      "GL_STACK_UNDERFLOW",   "GL_OUT_OF_MEMORY"};

// What every object must give back: its bracket undoes all it changes.
const GLenum CAPABILITIES[] = {
    GL_LIGHTING,      GL_CULL_FACE,      GL_DEPTH_TEST,     GL_NORMALIZE,
    GL_AUTO_NORMAL,   GL_COLOR_MATERIAL, GL_BLEND,          GL_SCISSOR_TEST,
    GL_POINT_SMOOTH,  GL_LINE_SMOOTH,    GL_POLYGON_SMOOTH, GL_POLYGON_OFFSET_FILL,
    GL_MAP1_VERTEX_3, GL_MAP1_COLOR_4,   GL_MAP2_VERTEX_3,
};
const GLenum INTEGERS[] = {
    GL_ATTRIB_STACK_DEPTH,
    GL_MODELVIEW_STACK_DEPTH,
    GL_PROJECTION_STACK_DEPTH,
    GL_MATRIX_MODE,
    GL_FRONT_FACE,
    GL_SHADE_MODEL,
    GL_DEPTH_WRITEMASK,
    GL_DEPTH_FUNC,
    GL_CLIENT_ATTRIB_STACK_DEPTH,
    GL_TEXTURE_STACK_DEPTH,
};

struct GlFingerprint {
    std::vector<GLint> integers;
    std::vector<GLboolean> enabled;
    std::vector<GLboolean> colorMask;
    std::vector<GLfloat> modelview;
    std::vector<GLfloat> projection;
    bool operator==(const GlFingerprint&) const = default;
};

GlFingerprint fingerprint() {
    GlFingerprint f;
    for (GLenum pname : INTEGERS) {
        f.integers.push_back(glInt(pname));
    }
    for (GLenum capability : CAPABILITIES) {
        f.enabled.push_back(glIsEnabled(capability));
    }
    f.colorMask.resize(4);
    glGetBooleanv(GL_COLOR_WRITEMASK, f.colorMask.data());
    f.modelview = glFloats(GL_MODELVIEW_MATRIX, 16);
    f.projection = glFloats(GL_PROJECTION_MATRIX, 16);
    return f;
}

std::ostream& operator<<(std::ostream& out, const GlFingerprint& f) {
    out << "stacks (attrib, modelview, projection) " << f.integers[0] << ", " << f.integers[1]
        << ", " << f.integers[2] << "; matrix mode 0x" << std::hex << f.integers[3]
        << ", front face 0x" << f.integers[4] << ", shade model 0x" << f.integers[5] << std::dec
        << "; enabled";
    for (GLboolean on : f.enabled) {
        out << ' ' << int(on);
    }
    out << "; colour mask";
    for (GLboolean on : f.colorMask) {
        out << ' ' << int(on);
    }
    return out;
}

std::string describeSwitches() {
    std::string text = "switches on:";
    for (const SwitchKey& s : SWITCH_KEYS) {
        if (viewer.*s.field) {
            text += ' ';
            text += char(s.key);
        }
    }
    return text;
}

bool namesGlError(const std::string& line) {
    return std::find(std::begin(GL_ERROR_NAMES), std::end(GL_ERROR_NAMES), line) !=
           std::end(GL_ERROR_NAMES);
}

// Bit b of a Gray code flips between consecutive combinations: one key press per step.
int switchFlippedAt(int combination) {
    const int changed =
        (combination ^ (combination >> 1)) ^ ((combination - 1) ^ ((combination - 1) >> 1));
    int bit = 0;
    while ((changed >> bit) != 1) {
        ++bit;
    }
    return bit;
}

std::string testNameOf(const ::testing::TestParamInfo<int>& info) {
    std::string name;
    for (char c : std::string(EDITION.catalogue[info.param].name)) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        }
    }
    return name;
}

class StateTour : public ViewerTest, public ::testing::WithParamInterface<int> {
  protected:
    std::string objectName() const { return EDITION.catalogue[GetParam()].name; }

    bool drawsWhateverTheSwitches() const {
        return std::find(std::begin(ALWAYS_DRAWN), std::end(ALWAYS_DRAWN), objectName()) !=
               std::end(ALWAYS_DRAWN);
    }

    // The key handler applies the GL state and redraws; its frame drains (and names) errors in
    // the edition that reports them, so those are read from the console.
    void pressSwitch(const SwitchKey& s) {
        ConsoleCapture console;
        onKey(s.key, 0, 0);
        for (const std::string& line : console.lines()) {
            EXPECT_FALSE(namesGlError(line)) << line << " after key " << s.key;
        }
    }

    void expectCleanVisibleDraw() {
        const std::string context = objectName() + ", " + describeSwitches();
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "left by the keys, " << context;
        const GlFingerprint before = fingerprint();
        const bool filledFacesBefore = viewer.filledFaces;
        drawSelectedObject();
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "raised by the draw, " << context;
        const GlFingerprint after = fingerprint();
        ASSERT_EQ(after, before) << context;
        EXPECT_EQ(viewer.filledFaces, filledFacesBefore)
            << "the draw left filledFaces changed, " << context;

        const int w = viewer.windowWidth;
        const int h = viewer.windowHeight;
        // With the scissor test on only the centre rectangle is cleared and drawn.
        const int drawn = viewer.scissorTest ? countNonBackground(w / 4, h / 4, w / 2, h / 2)
                                             : countNonBackground(0, 0, w, h);
        if (viewer.filledFaces || viewer.showLines || drawsWhateverTheSwitches()) {
            EXPECT_GE(drawn, MIN_VISIBLE_PIXELS) << "the object does not show, " << context;
        } else {
            EXPECT_EQ(drawn, 0) << "something shows with faces and lines off, " << context;
        }
        expectOverlayLeavesTheState(context);
    }

    // The overlay sets aside blending, the scissor test and smoothing, and gives them back: it is
    // drawn over the object once for each setting of those three, since its text is slow to draw
    // on softpipe.
    void expectOverlayLeavesTheState(const std::string& context) {
        const int setAside =
            int(viewer.transparency) | int(viewer.scissorTest) << 1 | int(viewer.antialiasing) << 2;
        if (!overlayDrawnFor_.insert(setAside).second) {
            return;
        }
        const GlStateSnapshot before = glStateSnapshot();
        drawOverlay();
        ASSERT_EQ(describeDifferences(before, glStateSnapshot()), "")
            << "changed by the overlay, " << context;
    }

  private:
    std::set<int> overlayDrawnFor_;
};

} // namespace

TEST_P(StateTour, EveryCombinationOfTheSwitchesDrawsCleanly) {
    viewer.currentObject = GetParam();
    expectCleanVisibleDraw();
    for (int combination = 1; combination < COMBINATIONS && !HasFatalFailure(); ++combination) {
        pressSwitch(SWITCH_KEYS[switchFlippedAt(combination)]);
        expectCleanVisibleDraw();
    }
    EXPECT_EQ(viewer.currentObject, GetParam()) << "the keys never changed the selection";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, StateTour, ::testing::Range(0, EDITION.objectCount),
                         testNameOf);
