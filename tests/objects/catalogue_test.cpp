// The catalogue: stepping and wrap-around with c and C, one name line per step while reporting is
// on, silent per-frame draws and the animation flag.
#include "support/gl_session.h"

#include "core/frame_loop.h"
#include "core/viewer_state.h"
#include "input/keyboard.h"
#include "objects/catalogue.h"

#include <GL/freeglut.h>
#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

const Lines CATALOGUE_NAMES = {
    "Teapot", "BezierSurface", "NurbsSurface", "BezierCurve", "ColorCube", "Dedo",       "Esfera",
    "Disco",  "Cono",          "Cilindro",     "Rectangulo",  "Cubo",      "Plano Movil"};
constexpr int FINGER = 5;

} // namespace

TEST(CatalogueStart, ShowsTheTeapotWithoutNamingIt) {
    EXPECT_EQ(viewer.currentObject, 0);
    const std::vector<std::string>& lines = startupConsoleLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Teapot"), 0);
}

using Catalogue = ViewerTest;

TEST_F(Catalogue, StepsForwardThroughEveryEntryAndWrapsToTheTeapot) {
    ConsoleCapture capture;
    for (int i = 1; i <= 13; ++i) {
        onKey('c', 0, 0);
        EXPECT_EQ(viewer.currentObject, i % 13);
    }
    Lines expected(CATALOGUE_NAMES.begin() + 1, CATALOGUE_NAMES.end());
    expected.push_back("Teapot");
    EXPECT_EQ(capture.lines(), expected);
}

TEST_F(Catalogue, StepsBackFromTheTeapotToTheLastEntryAndOnDownwards) {
    ConsoleCapture capture;
    onKey('C', 0, 0);
    EXPECT_EQ(viewer.currentObject, 12);
    for (int i = 0; i < 12; ++i) {
        onKey('C', 0, 0);
    }
    EXPECT_EQ(viewer.currentObject, 0);
    Lines expected(CATALOGUE_NAMES.rbegin(), CATALOGUE_NAMES.rend());
    EXPECT_EQ(capture.lines(), expected);
}

TEST_F(Catalogue, StepsSilentlyWhileReportingIsOffAndFramesNeverName) {
    ConsoleCapture capture;
    viewer.infoOutput = false;
    onKey('C', 0, 0);
    showObject(+1);
    showObject(-1);
    EXPECT_EQ(viewer.currentObject, 12);
    viewer.infoOutput = true;
    for (int entry = 0; entry < 13; ++entry) {
        viewer.currentObject = entry;
        renderFrame();
        showObject(0);
        EXPECT_EQ(viewer.currentObject, entry) << "a frame keeps the selection";
    }
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(Catalogue, OnlyTheFingerLeavesTheAnimationFlagSet) {
    for (int entry = 0; entry < 13; ++entry) {
        viewer.currentObject = entry;
        viewer.objectAnimating = true;
        showObject(0);
        EXPECT_EQ(viewer.objectAnimating, entry == FINGER) << CATALOGUE_NAMES[entry];
    }
    // A step draws the new selection at once, so the flag describes it when showObject returns.
    ConsoleCapture capture;
    viewer.currentObject = FINGER - 1;
    showObject(+1);
    EXPECT_TRUE(viewer.objectAnimating);
    showObject(+1);
    EXPECT_FALSE(viewer.objectAnimating);
}
