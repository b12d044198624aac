// Special keys: the camera circle of Up and Down, the spin of Left and Right, the frame-rate table
// with its clamps and lines, and F4, which ends the program only with Alt alone.
#include "support/gl_session.h"

#include "core/viewer_state.h"
#include "frame/pacing.h"
#include "input/special_keys.h"
#include "input/wheel.h"

#include <GL/freeglut.h>
#include <cmath>

namespace {

using Lines = std::vector<std::string>;

// Degrees divided by the degrees in one radian. Up and Down move the camera by this angle at each
// press.
constexpr double TWO_DEGREES = 2.0 / 57.29577951308232;

void pressSpecial(int key, int times = 1) {
    for (int i = 0; i < times; ++i) {
        onSpecialKey(key, 0, 0);
    }
}

// Distance from the x axis. The x component is left out because the camera circle keeps it fixed.
double radius() {
    return std::hypot(double(viewer.eye[1]), double(viewer.eye[2]));
}

// Only the y and z components move on the circle.
void expectEyeAndUp(double eyeY, double eyeZ, double upY, double upZ, double tolerance) {
    EXPECT_NEAR(viewer.eye[1], eyeY, tolerance);
    EXPECT_NEAR(viewer.eye[2], eyeZ, tolerance);
    EXPECT_NEAR(viewer.up[1], upY, tolerance);
    EXPECT_NEAR(viewer.up[2], upZ, tolerance);
}

// The model-view matrix that applyView built carries the eye to the origin of eye space.
void expectViewLooksFromTheEye() {
    // OpenGL stores matrices by column, so the element at a given row and column is m[4 * column +
    // row]. The model-view also contains the object's spin, so this check holds only while
    // spinAngle is 0; otherwise the eye would be turned before the view is applied.
    const std::vector<GLfloat> m = glFloats(GL_MODELVIEW_MATRIX, 16);
    const float* e = viewer.eye;
    for (int row = 0; row < 3; ++row) {
        const double transformed =
            m[row] * e[0] + m[4 + row] * e[1] + m[8 + row] * e[2] + m[12 + row];
        EXPECT_NEAR(transformed, 0.0, 1e-4) << "row " << row;
    }
}

// One step of the frame-rate table: the interval that frameIntervalMs() should return and the
// whole console line reported for it.
struct FrameRate {
    int intervalMs;
    const char* line;
};

// Ordered from fastest to slowest, so Page Up lowers the index and Page Down raises it. The viewer
// starts at index 4, 20 ms or 50fps. A larger FRAME_RATE_COUNT would still compile but leave null
// lines at the end, so new rates must be added here too.
const FrameRate FRAME_RATES[FRAME_RATE_COUNT] = {
    {1, "1000fps"}, {2, "500fps"},       {5, "200fps"},       {10, "100fps"},
    {20, "50fps"},  {50, "20fps"},       {100, "10fps"},      {200, "5fps"},
    {500, "2fps"},  {1000, "1s/frame)"}, {2000, "2s/frame)"}, {5000, "5s/frame)"},
};

} // namespace

using SpecialKeys = ViewerTest;

TEST_F(SpecialKeys, UpRaisesTheCameraTwoDegreesOnTheCircleAndDownLowersIt) {
    pressSpecial(GLUT_KEY_UP);
    const double s = std::sin(TWO_DEGREES), c = std::cos(TWO_DEGREES);
    // At 2 degrees the eye is at about y 0.17, z 5.00. The up vector starts with length 1 but
    // takes the circle's radius at the first step, hence the factor 5 in its components.
    expectEyeAndUp(5 * s, 5 * c, 5 * c, -5 * s, 1e-6);
    EXPECT_EQ(glutSpy.redisplays, 1);
    expectViewLooksFromTheEye();
    // Two steps down from +2 degrees end at -2, so the sines change sign and the cosines do not.
    pressSpecial(GLUT_KEY_DOWN, 2);
    expectEyeAndUp(-5 * s, 5 * c, 5 * c, 5 * s, 1e-6);
    expectViewLooksFromTheEye();
    EXPECT_EQ(glutSpy.swaps, 0) << "special keys redraw only through the posted redisplay";
}

TEST_F(SpecialKeys, NinetyUpsLookFromBehindUpsideDownAndAHundredEightyComeBack) {
    for (int i = 1; i <= 180; ++i) {
        pressSpecial(GLUT_KEY_UP);
        // Each press starts from the rounded result of the one before. Checking the radius every
        // time catches a slow drift inwards or outwards at the press where it leaves the
        // tolerance.
        ASSERT_NEAR(radius(), 5.0, 1e-4) << "after " << i << " presses";
        // 90 presses of 2 degrees make 180: the eye is behind the target and up points down. The
        // remaining 90 complete the circle.
        if (i == 90) {
            expectEyeAndUp(0, -5, -5, 0, 1e-4);
            expectViewLooksFromTheEye();
        }
    }
    expectEyeAndUp(0, 5, 5, 0, 1e-4);
}

TEST_F(SpecialKeys, CameraCircleKeepsTheTargetAndTheXComponents) {
    // Values other than the defaults, so that code which reset the x components would be noticed.
    viewer.eye[0] = 1.5f;
    viewer.up[0] = 0.25f;
    // A 3-4-5 triangle: the radius stays 5 while the pitch starts at about 36.87 degrees. One step
    // down gives 34.87, with the eye near y 2.86, z 4.10.
    viewer.eye[1] = 3.0f;
    viewer.eye[2] = 4.0f;
    pressSpecial(GLUT_KEY_DOWN);
    EXPECT_EQ(viewer.eye[0], 1.5f);
    EXPECT_EQ(viewer.up[0], 0.25f);
    EXPECT_EQ(viewer.target[0], 0.0f);
    EXPECT_EQ(viewer.target[1], 0.0f);
    EXPECT_EQ(viewer.target[2], 0.0f);
    const double pitch = std::atan2(3.0, 4.0) - TWO_DEGREES;
    expectEyeAndUp(5 * std::sin(pitch), 5 * std::cos(pitch), 5 * std::cos(pitch),
                   -5 * std::sin(pitch), 1e-5);
}

TEST_F(SpecialKeys, LeftAndRightTurnTheObjectOneDegreeWithoutWrapping) {
    pressSpecial(GLUT_KEY_LEFT);
    EXPECT_EQ(viewer.spinAngle, -1.0f);
    // Set to a full turn so that wrapping would show: the next step must give 361, not 1.
    viewer.spinAngle = 360.0f;
    pressSpecial(GLUT_KEY_RIGHT);
    EXPECT_EQ(viewer.spinAngle, 361.0f);
    EXPECT_EQ(glutSpy.redisplays, 2);
    // The spin is the last rotation about y: the model-view's x column turns by 361 degrees.
    const std::vector<GLfloat> m = glFloats(GL_MODELVIEW_MATRIX, 16);
    // 361 degrees look the same as 1 degree, which is half of TWO_DEGREES.
    EXPECT_NEAR(m[0], std::cos(TWO_DEGREES / 2), 1e-5);
    EXPECT_NEAR(m[2], -std::sin(TWO_DEGREES / 2), 1e-5);
}

TEST_F(SpecialKeys, FrameRateStepsThroughTheWholeTableAndStopsAtBothEnds) {
    ConsoleCapture capture;
    Lines expected;
    // Four presses lead from the start index 4 to 0. The fifth, after the loop, stays there and
    // reports the same line again.
    for (int index = 3; index >= 0; --index) {
        pressSpecial(GLUT_KEY_PAGE_UP);
        expected.push_back(FRAME_RATES[index].line);
    }
    pressSpecial(GLUT_KEY_PAGE_UP);
    expected.push_back(FRAME_RATES[0].line);
    EXPECT_EQ(viewer.frameRateIndex, 0);
    EXPECT_EQ(frameIntervalMs(), 1);
    for (int index = 1; index < FRAME_RATE_COUNT; ++index) {
        pressSpecial(GLUT_KEY_PAGE_DOWN);
        EXPECT_EQ(viewer.frameRateIndex, index);
        EXPECT_EQ(frameIntervalMs(), FRAME_RATES[index].intervalMs);
        expected.push_back(FRAME_RATES[index].line);
    }
    pressSpecial(GLUT_KEY_PAGE_DOWN);
    expected.push_back(FRAME_RATES[FRAME_RATE_COUNT - 1].line);
    EXPECT_EQ(viewer.frameRateIndex, FRAME_RATE_COUNT - 1);
    EXPECT_EQ(frameIntervalMs(), 5000);
    EXPECT_EQ(capture.lines(), expected);
    EXPECT_EQ(glutSpy.swaps + glutSpy.redisplays, 0) << "the frame-rate keys do not redraw";
}

TEST_F(SpecialKeys, FrameRateIsSilentWhileReportingIsOff) {
    viewer.infoOutput = false;
    ConsoleCapture capture;
    pressSpecial(GLUT_KEY_PAGE_DOWN);
    // The step from 20 to 50 ms still happens; only its report is held back.
    EXPECT_EQ(frameIntervalMs(), 50);
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(SpecialKeys, F4WithoutAltAloneAndOtherKeysDoNothingButRecordTheModifiers) {
    setIdleCallback(true);
    // Alt alone is missing because F4 would then end the test process.
    for (int held : {0, GLUT_ACTIVE_SHIFT, GLUT_ACTIVE_ALT | GLUT_ACTIVE_SHIFT,
                     GLUT_ACTIVE_ALT | GLUT_ACTIVE_CTRL}) {
        glutSpy.modifiers = held;
        pressSpecial(GLUT_KEY_F4);
        EXPECT_EQ(viewer.modifiers, held);
    }
    // F1, End, Insert and the modifier keys that freeglut reports as special keys.
    glutSpy.modifiers = GLUT_ACTIVE_ALT;
    ConsoleCapture capture;
    for (int key : {GLUT_KEY_F1, GLUT_KEY_END, GLUT_KEY_INSERT, 112, 114, 116}) {
        pressSpecial(key);
    }
    EXPECT_EQ(viewer.modifiers, GLUT_ACTIVE_ALT | GLUT_ACTIVE_CTRL) << "only F4 reads them";
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_EQ(glutSpy.swaps + glutSpy.redisplays, 0);
    EXPECT_EQ(glutSpy.idle, &onIdle) << "special keys leave the idle callback alone";
    EXPECT_EQ(viewer.eye[2], 5.0f);
    EXPECT_EQ(viewer.spinAngle, 0.0f);
    EXPECT_EQ(viewer.frameRateIndex, 4);
}

TEST_F(SpecialKeys, HomeGivesBackTheStartCameraZoomAndTurnSilentlyAndKeepsTheRest) {
    // Taken before any key, as the exact matrices that Home must rebuild.
    const std::vector<GLfloat> startView = glFloats(GL_MODELVIEW_MATRIX, 16);
    const std::vector<GLfloat> startProjection = glFloats(GL_PROJECTION_MATRIX, 16);
    pressSpecial(GLUT_KEY_UP, 7);
    pressSpecial(GLUT_KEY_RIGHT, 40);
    pressSpecial(GLUT_KEY_PAGE_DOWN);
    onWheelButton(3, GLUT_DOWN);
    viewer.showLines = true;
    viewer.perspective = true;
    viewer.detailLevel = 9;
    viewer.currentObject = 3;
    viewer.autoSpin = true;
    // Clears the redisplays counted during the preparation, so that the count below belongs to
    // Home alone. The capture opens only now for the same reason: Page Down has already printed
    // its rate.
    glutSpy = GlutSpy();
    ConsoleCapture capture;
    pressSpecial(GLUT_KEY_HOME);

    EXPECT_TRUE(capture.lines().empty());
    EXPECT_EQ(glutSpy.redisplays, 1);
    EXPECT_EQ(glutSpy.swaps, 0);
    // Zero tolerance: Home must restore the start values themselves, including the up vector of
    // length 1, and not a rotation back to them.
    expectEyeAndUp(0, 5, 1, 0, 0);
    EXPECT_EQ(viewer.zoom, 100.0f);
    EXPECT_EQ(viewer.spinAngle, 0.0f);
    EXPECT_EQ(glFloats(GL_MODELVIEW_MATRIX, 16), startView);
    EXPECT_EQ(glFloats(GL_PROJECTION_MATRIX, 16), startProjection);
    EXPECT_TRUE(viewer.showLines);
    EXPECT_EQ(viewer.detailLevel, 9);
    EXPECT_EQ(viewer.currentObject, 3);
    // The earlier Page Down still counts, because the frame rate is not part of what Home resets.
    EXPECT_EQ(frameIntervalMs(), 50);
    EXPECT_TRUE(viewer.autoSpin);
}
