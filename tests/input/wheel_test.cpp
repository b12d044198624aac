// The mouse wheel, as freeglut reports it without a wheel callback (buttons 3 and 4): a notch
// zooms by the Shift drag's rate for 25 pixels, silently, about the target; not during a drag.
#include "support/gl_session.h"

#include "core/camera.h"
#include "core/viewer_state.h"
#include "input/mouse.h"

#include <GL/freeglut.h>
#include <cmath>
#include <utility>

using Wheel = ViewerTest;

// A notch multiplies the zoom by exp(25 / 100), about 1.284, so notches add up in the exponent:
// two up give 164.87, and three down from there leave one net notch down, 77.88.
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

// Unlimited, a few hundred notches made the zoom infinite or 0: GL refused the projection at every
// frame and no notch back could mend it. The limits are the ones users are told: 1000 times the
// start zoom, and 1/100 of it.
TEST_F(Wheel, StopsAtTheLimitsOfTheZoomWhereANotchDoesNothingInBothProjections) {
    const std::pair<int, double> limits[] = {{WHEEL_UP, START_ZOOM * 1000.0},
                                             {WHEEL_DOWN, START_ZOOM / 100.0}};
    for (bool perspective : {true, false}) {
        for (const auto& [button, limit] : limits) {
            SCOPED_TRACE(std::string(perspective ? "perspective" : "orthographic") + ", button " +
                         std::to_string(button));
            viewer.perspective = perspective;
            viewer.zoom = START_ZOOM;
            applyView();
            const double startScale = projectionScaleX();
            for (int i = 0; i < 500; ++i) {
                wheelNotch(button);
            }
            EXPECT_EQ(viewer.zoom, float(limit));
            EXPECT_NEAR(projectionScaleX() / startScale, limit / START_ZOOM,
                        1e-3 * limit / START_ZOOM)
                << "GL took the projection at the limit";
            glutSpy.redisplays = 0;
            wheelNotch(button);
            EXPECT_EQ(viewer.zoom, float(limit));
            EXPECT_EQ(glutSpy.redisplays, 0) << "a notch at the limit redraws nothing";
            wheelNotch(button == WHEEL_UP ? WHEEL_DOWN : WHEEL_UP);
            EXPECT_NEAR(viewer.zoom / limit, button == WHEEL_UP ? std::exp(-0.25) : std::exp(0.25),
                        1e-5)
                << "the first notch back zooms back";
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        }
    }
}

// Covers an orbit drag and a zoom drag. The modifier is set before the press, which is when the
// drag's mode is read. The pointer does not move, so any change of zoom or redisplay could come
// only from the notch, the press or the release.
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
