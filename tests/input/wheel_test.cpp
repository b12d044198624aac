// The mouse wheel, as freeglut reports it without a wheel callback (buttons 3 and 4): a notch
// zooms by the Shift drag's rate for 25 pixels, silently, about the target; not during a drag.
#include "support/gl_session.h"

#include "core/viewer_state.h"
#include "input/mouse.h"

#include <GL/freeglut.h>
#include <cmath>

namespace {

constexpr int WHEEL_UP = 3;
constexpr int WHEEL_DOWN = 4;

void notch(int button) {
    onMouse(button, GLUT_DOWN, 200, 150);
    onMouse(button, GLUT_UP, 200, 150);
}

} // namespace

using Wheel = ViewerTest;

TEST_F(Wheel, ANotchUpZoomsInByTheShiftDragsRateForTwentyFivePixelsAndDownZoomsOut) {
    const double startScale = projectionScaleX();
    ConsoleCapture capture;
    notch(WHEEL_UP);
    EXPECT_NEAR(viewer.zoom, 100.0 * std::exp(0.25), 1e-4);
    EXPECT_NEAR(projectionScaleX(), startScale * std::exp(0.25), 1e-5);
    EXPECT_EQ(glutSpy.redisplays, 1) << "one notch, one view: the release does nothing";
    notch(WHEEL_UP);
    EXPECT_NEAR(viewer.zoom, 100.0 * std::exp(0.5), 1e-4);
    notch(WHEEL_DOWN);
    notch(WHEEL_DOWN);
    notch(WHEEL_DOWN);
    EXPECT_NEAR(viewer.zoom, 100.0 * std::exp(-0.25), 1e-4);
    EXPECT_EQ(viewer.eye[2], 5.0f) << "the camera stays where it is";
    EXPECT_EQ(viewer.spinAngle, 0.0f);
    EXPECT_TRUE(capture.lines().empty()) << "the wheel is silent";
    EXPECT_EQ(glutSpy.swaps, 0);
}

TEST_F(Wheel, IsIgnoredWhileADragIsUnderWay) {
    for (int held : {0, GLUT_ACTIVE_SHIFT}) {
        glutSpy.modifiers = held;
        onMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 240, 180);
        notch(WHEEL_UP);
        EXPECT_EQ(viewer.zoom, 100.0f);
        EXPECT_EQ(viewer.dragButton, GLUT_LEFT_BUTTON) << "the notch's release ends no drag";
        onMouse(GLUT_LEFT_BUTTON, GLUT_UP, 240, 180);
    }
    EXPECT_EQ(glutSpy.redisplays, 0);
}

TEST_F(Wheel, TheOtherButtonsBeyondItDoNothing) {
    for (int button : {5, 6, 7}) {
        notch(button);
    }
    EXPECT_EQ(viewer.zoom, 100.0f);
    EXPECT_EQ(glutSpy.redisplays + glutSpy.swaps, 0);
}
