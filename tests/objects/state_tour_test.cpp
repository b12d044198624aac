// Every catalogue entry under every combination of the drawing switches, each switched by its key
// as the user would: every draw leaves the GL state as it found it (stacks, matrices, the
// switches the drawing convention touches), raises no GL error and shows the object, and the
// overlay drawn over it leaves everything as the object left it.
// Built once per edition, so that both catalogues are toured.
#include "support/catalogue_names.h"
#include "support/gl_error_names.h"
#include "support/gl_session.h"
#include "support/gl_state_snapshot.h"
#include "support/panel_probes.h"

#include "core/edition.h"
#include "core/viewer_state.h"
#include "input/keyboard.h"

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
    return testNamePart(EDITION.catalogue[info.param].name);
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
        const GlStateSnapshot before = withoutDrawnValues(glStateSnapshot());
        const bool filledFacesBefore = viewer.filledFaces;
        drawSelectedObject();
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "raised by the draw, " << context;
        ASSERT_EQ(describeDifferences(before, withoutDrawnValues(glStateSnapshot())), "")
            << "left changed by the draw, " << context;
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
        drawStateOverlay();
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
