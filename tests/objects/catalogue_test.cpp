// The catalogue of each edition: stepping and wrap-around with c and C, one name line per step
// while reporting is on, silent per-frame draws and the animation flag. Built once per edition.
#include "support/catalogue_names.h"
#include "support/gl_session.h"

#include "core/edition.h"
#include "core/viewer_state.h"
#include "frame/frame.h"
#include "input/keyboard.h"
#include "objects/catalogue.h"

#include <GL/freeglut.h>
#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

// The names this edition's catalogue must hold, in order.
const Lines& expectedNames() {
    // Compared with the viewer's behaviour as an independent list, so the tests below take their
    // counts and positions from these names and not from EDITION.catalogue.
    return EDITION.colorMaterialSwitch ? COLORMAT_OBJECT_NAMES : VISTAL_OBJECT_NAMES;
}

int entryCount() {
    return int(expectedNames().size());
}

// A name that is not in the list gives entryCount(), one past the last valid entry, not -1.
int indexOf(const std::string& name) {
    const Lines& names = expectedNames();
    return int(std::find(names.begin(), names.end(), name) - names.begin());
}

} // namespace

// A plain TEST without the fixture, so no ViewerTest set-up runs before the selection is read.
// Only a console line that equals "Teapot" in full would count.
TEST(CatalogueStart, ShowsTheTeapotWithoutNamingIt) {
    EXPECT_EQ(viewer.currentObject, 0);
    const std::vector<std::string>& lines = startupConsoleLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Teapot"), 0);
}

using Catalogue = ViewerTest;

TEST_F(Catalogue, StepsForwardThroughEveryEntryAndWrapsToTheTeapot) {
    ConsoleCapture capture;
    for (int i = 1; i <= entryCount(); ++i) {
        onKey('c', 0, 0);
        // The modulo matters only at the last press: with n entries, i = n gives 0, the wrap to
        // the first.
        EXPECT_EQ(viewer.currentObject, i % entryCount());
    }
    // The start entry is never named at the beginning, so the names run from the second entry on
    // and "Teapot" comes last, from the wrap.
    Lines expected(expectedNames().begin() + 1, expectedNames().end());
    expected.push_back("Teapot");
    EXPECT_EQ(capture.lines(), expected);
}

TEST_F(Catalogue, StepsBackFromTheTeapotToTheLastEntryAndOnDownwards) {
    ConsoleCapture capture;
    onKey('C', 0, 0);
    EXPECT_EQ(viewer.currentObject, indexOf(expectedNames().back()));
    for (int i = 1; i < entryCount(); ++i) {
        onKey('C', 0, 0);
    }
    EXPECT_EQ(viewer.currentObject, 0);
    // n presses from entry 0 visit n-1, n-2, ..., 0, which is the whole list reversed, with the
    // first entry named last.
    Lines expected(expectedNames().rbegin(), expectedNames().rend());
    EXPECT_EQ(capture.lines(), expected);
}

TEST_F(Catalogue, NextOfTheCylinderIsTheRectangle) {
    ConsoleCapture capture;
    viewer.currentObject = indexOf("Cilindro");
    onKey('c', 0, 0);
    EXPECT_EQ(capture.lines(), Lines{"Rectangulo"});
}

TEST_F(Catalogue, StepsSilentlyWhileReportingIsOffAndFramesNeverName) {
    ConsoleCapture capture;
    viewer.infoOutput = false;
    onKey('C', 0, 0);
    stepObject(+1);
    stepObject(-1);
    // From entry 0 the three steps go to the last entry, forward over the wrap to 0, and back to
    // the last.
    EXPECT_EQ(viewer.currentObject, entryCount() - 1);
    // Reporting is on again before the frames, so their silence can't come from the switch.
    viewer.infoOutput = true;
    for (int entry = 0; entry < entryCount(); ++entry) {
        viewer.currentObject = entry;
        renderFrame();
        drawCurrentObject();
        EXPECT_EQ(viewer.currentObject, entry) << "a frame keeps the selection";
    }
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(Catalogue, OnlyTheFingerLeavesTheAnimationFlagSet) {
    const int finger = indexOf("Dedo");
    for (int entry = 0; entry < entryCount(); ++entry) {
        viewer.currentObject = entry;
        // Set before every draw, so a false afterwards shows that this draw cleared it.
        viewer.objectAnimating = true;
        drawCurrentObject();
        EXPECT_EQ(viewer.objectAnimating, entry == finger) << expectedNames()[size_t(entry)];
    }
    // The key's frame draws the new selection, so the idle callback follows it at once.
    ConsoleCapture capture;
    // One c from the entry before the finger selects it; this needs the finger not to be entry 0.
    viewer.currentObject = finger - 1;
    onKey('c', 0, 0);
    EXPECT_TRUE(viewer.objectAnimating);
    EXPECT_NE(glutSpy.idle, nullptr);
    // Stepping on past the finger must clear the flag and remove the idle callback within the same
    // key press.
    onKey('c', 0, 0);
    EXPECT_FALSE(viewer.objectAnimating);
    EXPECT_EQ(glutSpy.idle, nullptr);
}
