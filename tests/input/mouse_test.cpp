// Mouse drags: orbit and zoom from the snapshot of the press, the suspended spin, the motion
// callback that lives only for a drag, and the drags that a literal reading would break: a mode
// change during a drag, a menu click's stray release, and the spin around keys and presses
// during a drag.
#include "support/gl_session.h"

#include "app/window_events.h"
#include "core/viewer_state.h"
#include "frame/pacing.h"
#include "input/keyboard.h"
#include "input/menu.h"
#include "input/mouse.h"
#include "input/special_keys.h"
#include "input/zoom.h"

#include <GL/freeglut.h>
#include <cmath>
#include <utility>

namespace {

constexpr double RAD_PER_DEG = 1.0 / 57.29577951308232;

void press(int x, int y, int held = 0, int button = GLUT_LEFT_BUTTON) {
    glutSpy.modifiers = held;
    onMouse(button, GLUT_DOWN, x, y);
}

void release(int x, int y, int button = GLUT_LEFT_BUTTON) {
    onMouse(button, GLUT_UP, x, y);
}

// Motion reports come through whatever the viewer registered, as GLUT would deliver them.
void moveTo(int x, int y) {
    if (glutSpy.motion != nullptr) {
        glutSpy.motion(x, y);
    }
}

struct View {
    float eye[3], up[3], spin, zoom;
};

View currentView() {
    return {{viewer.eye[0], viewer.eye[1], viewer.eye[2]},
            {viewer.up[0], viewer.up[1], viewer.up[2]},
            viewer.spinAngle,
            viewer.zoom};
}

void expectViewNear(const View& actual, const View& expected, double tolerance) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(actual.eye[i], expected.eye[i], tolerance) << "eye " << i;
    }
    EXPECT_NEAR(actual.spin, expected.spin, tolerance);
    EXPECT_NEAR(actual.zoom, expected.zoom, tolerance * expected.zoom);
}

// The eye on the default circle of radius 5 at this elevation in degrees.
void expectEyeAtPitch(double pitchDeg) {
    const double pitch = pitchDeg * RAD_PER_DEG;
    EXPECT_NEAR(viewer.eye[1], 5 * std::sin(pitch), 1e-5);
    EXPECT_NEAR(viewer.eye[2], 5 * std::cos(pitch), 1e-5);
    EXPECT_NEAR(viewer.up[1], 5 * std::cos(pitch), 1e-5);
    EXPECT_NEAR(viewer.up[2], -5 * std::sin(pitch), 1e-5);
}

bool viewIsFinite() {
    for (GLenum matrix : {GL_PROJECTION_MATRIX, GL_MODELVIEW_MATRIX}) {
        for (GLfloat value : glFloats(matrix, 16)) {
            if (!std::isfinite(value)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

using MouseDrag = ViewerTest;

TEST_F(MouseDrag, PressSuspendsTheSpinAndRegistersMotionReleaseGivesThemBack) {
    viewer.autoSpin = true;
    setIdleCallback(true);
    glutSpy.redisplays = 0;
    press(200, 150);
    EXPECT_EQ(viewer.dragButton, GLUT_LEFT_BUTTON);
    EXPECT_FALSE(viewer.autoSpin);
    EXPECT_EQ(glutSpy.motion, &onMotion);
    EXPECT_EQ(glutSpy.idle, &onIdle) << "the idle callback keeps drawing during the drag";
    release(200, 150);
    EXPECT_TRUE(viewer.autoSpin);
    EXPECT_EQ(viewer.dragButton, -1);
    EXPECT_EQ(glutSpy.motion, nullptr);
    EXPECT_EQ(glutSpy.idle, &onIdle);
    EXPECT_EQ(glutSpy.redisplays + glutSpy.swaps, 0) << "a click without movement redraws nothing";
    EXPECT_EQ(viewer.eye[2], 5.0f);
    EXPECT_EQ(viewer.spinAngle, 0.0f);
}

TEST_F(MouseDrag, OrbitTurnsTheCameraTwoDegreesPerPixelOfHeightAndSpinsWithWidth) {
    ConsoleCapture capture;
    press(240, 180);
    moveTo(300, 198); // 18 of 360 px down: 36 degrees up; 60 of 480 px right: 22.5 degrees
    expectEyeAtPitch(36.0);
    EXPECT_NEAR(viewer.spinAngle, 22.5, 1e-5);
    EXPECT_EQ(glutSpy.redisplays, 1) << "every motion rebuilds the view";
    moveTo(120, 135); // 45 px up and 120 px left of the press: 90 degrees down, 45 back
    expectEyeAtPitch(-90.0);
    EXPECT_NEAR(viewer.spinAngle, -45.0, 1e-5);
    release(120, 135);
    EXPECT_TRUE(capture.lines().empty()) << "drags are silent";
}

TEST_F(MouseDrag, OrbitScalesWithTheWindowAndStartsFromTheCurrentView) {
    {
        ConsoleCapture quiet;
        onReshape(240, 720);
        for (int i = 0; i < 10; ++i) {
            onSpecialKey(GLUT_KEY_UP, 0, 0);
        }
    }
    viewer.spinAngle = 100.0f;
    press(10, 10);
    moveTo(70, 19); // 9 of 720 px: 9 degrees more; 60 of 240 px: 45 degrees more
    expectEyeAtPitch(29.0);
    EXPECT_NEAR(viewer.spinAngle, 145.0, 1e-4);
}

TEST_F(MouseDrag, ComingBackToThePressPointGivesBackThePressView) {
    viewer.eye[1] = 3.0f;
    viewer.eye[2] = -4.0f;
    viewer.spinAngle = -33.0f;
    const View start = currentView();
    press(100, 100);
    const std::pair<int, int> path[] = {{400, 20}, {5, 350}, {250, 101}, {100, 100}};
    for (const auto& [x, y] : path) {
        moveTo(x, y);
    }
    expectViewNear(currentView(), start, 1e-5);
    release(100, 100);

    press(100, 100, GLUT_ACTIVE_SHIFT);
    moveTo(100, 10);
    moveTo(100, 300);
    moveTo(100, 100);
    expectViewNear(currentView(), start, 1e-6);
}

TEST_F(MouseDrag, ShiftDragZoomsByEPerHundredPixelsUp) {
    press(200, 200, GLUT_ACTIVE_SHIFT);
    const double startScale = projectionScaleX();
    moveTo(350, 100);
    EXPECT_NEAR(viewer.zoom, 100.0 * std::exp(1.0), 1e-3);
    EXPECT_NEAR(projectionScaleX(), startScale * std::exp(1.0), 1e-4);
    EXPECT_EQ(viewer.eye[1], 0.0f) << "a zoom drag leaves the camera";
    EXPECT_EQ(viewer.spinAngle, 0.0f);
    moveTo(0, 250);
    EXPECT_NEAR(viewer.zoom, 100.0 * std::exp(-0.5), 1e-4);
    // Letting go of Shift during the drag does not change its mode: only the press reads it.
    glutSpy.modifiers = 0;
    moveTo(0, 300);
    EXPECT_NEAR(viewer.zoom, 100.0 * std::exp(-1.0), 1e-4);
    EXPECT_EQ(viewer.modifiers, GLUT_ACTIVE_SHIFT);
    release(0, 300);
}

// The same limits as the wheel's, however far the pointer goes (X coordinates reach 32767).
TEST_F(MouseDrag, ShiftDragStopsAtTheLimitsOfTheZoom) {
    press(200, 200, GLUT_ACTIVE_SHIFT);
    const struct {
        int y;
        double zoom;
    } cases[] = {{-600, MAX_ZOOM}, {-32000, MAX_ZOOM}, {1200, MIN_ZOOM}, {32000, MIN_ZOOM}};
    for (const auto& c : cases) {
        SCOPED_TRACE("pointer at y " + std::to_string(c.y));
        moveTo(200, c.y);
        EXPECT_EQ(viewer.zoom, float(c.zoom));
        EXPECT_TRUE(viewIsFinite());
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    moveTo(200, 200);
    EXPECT_EQ(viewer.zoom, START_ZOOM) << "the press point still gives back the press zoom";
    release(200, 200);
}

TEST_F(MouseDrag, EveryModifierButShiftAloneOrbits) {
    for (int held : {GLUT_ACTIVE_SHIFT | GLUT_ACTIVE_CTRL, GLUT_ACTIVE_CTRL, GLUT_ACTIVE_ALT,
                     GLUT_ACTIVE_SHIFT | GLUT_ACTIVE_ALT}) {
        SCOPED_TRACE(held);
        viewer = ViewerState();
        press(240, 180, held);
        moveTo(240, 189);
        expectEyeAtPitch(18.0);
        EXPECT_EQ(viewer.zoom, 100.0f);
        release(240, 189);
    }
}

TEST_F(MouseDrag, OtherButtonsMoveNothing) {
    for (int button : {GLUT_MIDDLE_BUTTON, GLUT_RIGHT_BUTTON}) {
        viewer.autoSpin = true;
        press(100, 100, 0, button);
        onMotion(300, 300); // even if a motion report arrived, no drag is under way
        release(300, 300, button);
        EXPECT_EQ(viewer.dragButton, -1);
        EXPECT_EQ(glutSpy.motion, nullptr);
        EXPECT_TRUE(viewer.autoSpin);
        EXPECT_EQ(viewer.eye[2], 5.0f);
        EXPECT_EQ(viewer.spinAngle, 0.0f);
        EXPECT_EQ(glutSpy.redisplays, 0);
    }
}

// Escape with Shift held during an orbit drag turns it into a zoom drag. No zoom snapshot was
// taken at this press, so the zoom starts from the current zoom at the current pointer.
TEST_F(MouseDrag, OrbitBecomingZoomStartsFromTheCurrentZoomAndPointer) {
    press(240, 180);
    moveTo(250, 189);
    const View orbited = currentView();
    glutSpy.modifiers = GLUT_ACTIVE_SHIFT;
    onKey(27, 0, 0);
    ASSERT_EQ(viewer.modifiers, GLUT_ACTIVE_SHIFT);
    moveTo(260, 200);
    expectViewNear(currentView(), orbited, 1e-6);
    EXPECT_TRUE(viewIsFinite());
    moveTo(260, 100);
    EXPECT_NEAR(viewer.zoom, 100.0 * std::exp(1.0), 1e-3);
    EXPECT_NEAR(viewer.eye[1], orbited.eye[1], 1e-6) << "the zoom drag leaves the camera";
    release(260, 100);
}

// F4 without Alt during a zoom drag reads no modifier and turns it into an orbit drag, whose
// snapshot (radius 0 in a fresh process) would put the eye on the target.
TEST_F(MouseDrag, ZoomBecomingOrbitStartsFromTheCurrentCameraAndPointer) {
    viewer.spinAngle = 12.0f;
    press(240, 180, GLUT_ACTIVE_SHIFT);
    moveTo(240, 130);
    const View zoomed = currentView();
    glutSpy.modifiers = 0;
    onSpecialKey(GLUT_KEY_F4, 0, 0);
    moveTo(200, 150);
    expectViewNear(currentView(), zoomed, 1e-6);
    EXPECT_TRUE(viewIsFinite());
    moveTo(200, 159); // 9 px down from where the mode changed: 18 degrees up
    expectEyeAtPitch(18.0);
    EXPECT_NEAR(viewer.spinAngle, 12.0, 1e-5);
    EXPECT_NEAR(viewer.zoom, zoomed.zoom, 1e-3);
    release(200, 159);
}

// freeglut may deliver the release of a menu click as a left release with no press before it.
TEST_F(MouseDrag, AReleaseWithNoDragUnderWayChangesNothing) {
    press(10, 10);
    release(10, 10); // saves autoSpin false
    ConsoleCapture capture;
    onKey('r', 0, 0);
    ASSERT_TRUE(viewer.autoSpin);
    release(240, 180);
    EXPECT_TRUE(viewer.autoSpin) << "the stale value of the earlier press must not stop the spin";
    EXPECT_EQ(viewer.dragButton, -1);
    EXPECT_EQ(glutSpy.idle, &onIdle);
}

// The spin around a drag, read from what the program shows: the console's last word on the spin,
// the idle callback that GLUT would call, and the picture after a few of its frames.
struct SpinAroundADrag : ViewerTest {
    void SetUp() override {
        ViewerTest::SetUp();
        pacingClock.readMs = [] { return fakeNowMs; };
        // Pending input ends every wait at once, so that frames come as fast as the clock allows.
        pacingClock.waitForInputUs = [](int) { return true; };
    }

    // Runs the idle callback that is registered for a few paced frames, if any, and returns the
    // picture then.
    static std::vector<unsigned char> pictureAfterIdleFrames() {
        for (int call = 0; call < 6; ++call) {
            fakeNowMs += 20;
            if (glutSpy.idle != nullptr) {
                glutSpy.idle();
            }
        }
        drawSelectedObject();
        return readImage();
    }

    static bool moves() {
        const std::vector<unsigned char> before = pictureAfterIdleFrames();
        return pictureAfterIdleFrames() != before;
    }

    static bool idleRegisteredExactlyWhileSomethingMoves() {
        return (glutSpy.idle == &onIdle) == (viewer.autoSpin || viewer.objectAnimating);
    }

    ConsoleCapture console;
    static inline int fakeNowMs = 1'000'000;
};

TEST_F(SpinAroundADrag, AKeyDuringTheDragLeavesTheSpinToComeBackAtTheRelease) {
    onKey('r', 0, 0);
    press(100, 100);
    onKey('l', 0, 0);
    EXPECT_FALSE(moves()) << "the object holds still under the held button";
    release(100, 100);
    EXPECT_EQ(console.lines(), (std::vector<std::string>{"Gira", "Lineas"}));
    EXPECT_EQ(glutSpy.idle, &onIdle);
    EXPECT_TRUE(moves());
}

TEST_F(SpinAroundADrag, RDuringTheDragChangesAndReportsWhatTheReleaseGivesBack) {
    struct Case {
        bool spinningBefore;
        const char* report;
    };
    for (const Case& c : {Case{true, "No Gira"}, Case{false, "Gira"}}) {
        SCOPED_TRACE(c.report);
        viewer.autoSpin = c.spinningBefore;
        setIdleCallbackWhileSomethingMoves();
        press(100, 100);
        ConsoleCapture report;
        onKey('r', 0, 0);
        EXPECT_EQ(report.lines(), std::vector<std::string>{c.report});
        EXPECT_FALSE(viewer.autoSpin);
        EXPECT_FALSE(moves()) << "the object holds still under the held button";
        release(100, 100);
        EXPECT_EQ(viewer.autoSpin, !c.spinningBefore);
        EXPECT_TRUE(idleRegisteredExactlyWhileSomethingMoves());
        EXPECT_EQ(moves(), !c.spinningBefore) << "it spins exactly when the report said Gira";
    }
}

// Left held, the right button opens the menu, the left release and the pick go to the menu: the
// viewer sees a second press with no release between.
TEST_F(SpinAroundADrag, APressWithoutItsReleaseDoesNotStopTheSpinAtTheNextClick) {
    onKey('r', 0, 0);
    press(100, 100);
    press(120, 130);
    EXPECT_FALSE(viewer.autoSpin);
    release(120, 130);
    EXPECT_TRUE(viewer.autoSpin);
    EXPECT_EQ(glutSpy.idle, &onIdle);
    EXPECT_TRUE(moves());
    press(50, 50);
    release(50, 50);
    EXPECT_TRUE(moves()) << "a later click gives the spin back too";
    EXPECT_EQ(console.lines(), std::vector<std::string>{"Gira"});
}

TEST_F(SpinAroundADrag, TheReleaseStopsTheIdleCallbackWhenNothingMoves) {
    setIdleCallback(true); // as after the window came back from zero size
    press(100, 100);
    release(100, 100);
    EXPECT_EQ(glutSpy.idle, nullptr);
}

// The release of a drag during which the menu opened goes to the menu: the opening ends the drag
// as the release would, and a stray release after it changes nothing.
TEST_F(MouseDrag, AMenuOpenedDuringADragEndsIt) {
    viewer.autoSpin = true;
    setIdleCallback(true);
    press(200, 150);
    {
        ConsoleCapture quiet;
        onKey('l', 0, 0); // clears the idle callback: the spin is suspended
    }
    ASSERT_EQ(glutSpy.idle, nullptr);
    onMenuStatus(GLUT_MENU_IN_USE, 200, 150);
    EXPECT_EQ(viewer.dragButton, -1);
    EXPECT_TRUE(viewer.autoSpin);
    EXPECT_EQ(glutSpy.motion, nullptr);
    EXPECT_EQ(glutSpy.idle, &onIdle) << "the spin runs again";
    onMenuStatus(GLUT_MENU_NOT_IN_USE, 200, 150);
    release(300, 400);
    EXPECT_TRUE(viewer.autoSpin);
    onMouse(3, GLUT_DOWN, 200, 150); // a wheel notch up
    EXPECT_GT(viewer.zoom, START_ZOOM) << "the wheel works again";
}
