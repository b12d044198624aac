// The mouse wheel, as freeglut reports it without a wheel callback (buttons 3 and 4): a notch
// zooms by the Shift drag's rate for 25 pixels, silently, about the target; not during a drag.
#include "support/gl_session.h"

#include "core/viewer_state.h"
#include "input/mouse.h"

#include <GL/freeglut.h>
#include <cmath>

using Wheel = ViewerTest;

TEST_F(Wheel, ANotchUpZoomsInByTheShiftDragsRateForTwentyFivePixelsAndDownZoomsOut) {
    const double startScale = projectionScaleX();
    ConsoleCapture capture;
    wheelNotch(WHEEL_UP);
    EXPECT_NEAR(viewer.zoom, 100.0 * std::exp(0.25), 1e-4);
    EXPECT_NEAR(projectionScaleX(), startScale * std::exp(0.25), 1e-5);
    EXPECT_EQ(glutSpy.redisplays, 1) << "one notch, one view: the release does nothing";
    wheelNotch(WHEEL_UP);
    EXPECT_NEAR(viewer.zoom, 100.0 * std::exp(0.5), 1e-4);
    wheelNotch(WHEEL_DOWN);
    wheelNotch(WHEEL_DOWN);
    wheelNotch(WHEEL_DOWN);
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
        wheelNotch(WHEEL_UP);
        EXPECT_EQ(viewer.zoom, 100.0f);
        EXPECT_EQ(viewer.dragButton, GLUT_LEFT_BUTTON) << "the notch's release ends no drag";
        onMouse(GLUT_LEFT_BUTTON, GLUT_UP, 240, 180);
    }
    EXPECT_EQ(glutSpy.redisplays, 0);
}

TEST_F(Wheel, TheOtherButtonsBeyondItDoNothing) {
    for (int button : {5, 6, 7}) {
        wheelNotch(button);
    }
    EXPECT_EQ(viewer.zoom, 100.0f);
    EXPECT_EQ(glutSpy.redisplays + glutSpy.swaps, 0);
}
