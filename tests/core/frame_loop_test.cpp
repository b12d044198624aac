// The frame loop: the error drain, the idle-callback rule around reshapes, pacing and its report.
#define GL_GLEXT_PROTOTYPES
#include "support/gl_session.h"

#include "core/camera.h"
#include "core/frame_loop.h"
#include "core/viewer_state.h"

#include <GL/freeglut.h>
#include <GL/glext.h>
#include <chrono>

namespace {

int fakeNow = 0;
int clockReads = 0;
int fakeClock() {
    ++clockReads;
    return fakeNow;
}

// Runs paced frames on the fake clock until the running average has just been reported, so that
// the counters start from zero whatever earlier frames counted.
void startCountingAfresh() {
    readClockMs = fakeClock;
    fakeNow = 10'000'000;
    for (int i = 0; i < 101; ++i) {
        ConsoleCapture capture;
        fakeNow += viewer.frameIntervalMs;
        onIdle();
        if (!capture.lines().empty()) {
            return;
        }
    }
    FAIL() << "no frame-time report within 101 paced frames";
}

// One idle call after `ms` milliseconds of fake time.
void idleAfter(int ms) {
    fakeNow += ms;
    onIdle();
}

void raiseInvalidFramebufferOperation() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClear(GL_COLOR_BUFFER_BIT); // incomplete: no attachment
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
}

} // namespace

using ErrorDrain = ViewerTest;

struct RaisedError {
    const char* name;
    void (*raise)();
};

const RaisedError RAISED_ERRORS[] = {
    {"GL_INVALID_ENUM", [] { glEnable(0x1234); }},
    {"GL_INVALID_VALUE", [] { glLineWidth(-1.0f); }},
    {"GL_INVALID_OPERATION", [] { glEnd(); }},
    {"GL_STACK_UNDERFLOW", [] { glPopAttrib(); }},
    {"GL_STACK_OVERFLOW",
     [] {
         const GLint depth = glInt(GL_MAX_MODELVIEW_STACK_DEPTH);
         for (GLint i = 0; i < depth; ++i) {
             glPushMatrix();
         }
         for (GLint i = 1; i < depth; ++i) {
             glPopMatrix();
         }
     }},
};

TEST_F(ErrorDrain, NamesTheQueuedErrorAndEmptiesTheQueue) {
    for (const RaisedError& error : RAISED_ERRORS) {
        error.raise();
        ConsoleCapture capture;
        renderFrame();
        EXPECT_EQ(capture.lines(), std::vector<std::string>{error.name});
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

TEST_F(ErrorDrain, DrainsSilentlyWhileReportingIsOffAndNeverReportsLater) {
    viewer.infoOutput = false;
    glEnable(0x1234);
    ConsoleCapture capture;
    renderFrame();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    viewer.infoOutput = true;
    renderFrame();
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(ErrorDrain, DrainsAnUnnamedCodeWithoutPrinting) {
    raiseInvalidFramebufferOperation();
    ConsoleCapture capture;
    renderFrame();
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

using Reshape = ViewerTest;

TEST_F(Reshape, ToZeroStopsDrawingAndTheIdleCallbackAndKeepsTheViewport) {
    setIdleCallback(true);
    ConsoleCapture capture;
    onReshape(0, 0);
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"reshape: 0x0"});
    EXPECT_FALSE(viewer.windowActive);
    EXPECT_EQ(glutSpy.idle, nullptr);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 480);
    EXPECT_EQ(viewport[3], 360);

    glutSpy.swaps = 0;
    glutSpy.redisplays = 0;
    renderFrame();
    applyView();
    EXPECT_EQ(glutSpy.swaps, 0);
    EXPECT_EQ(glutSpy.redisplays, 0);
}

TEST_F(Reshape, BackFromZeroRegistersTheIdleCallbackWhateverMoves) {
    onReshape(480, 0);
    EXPECT_EQ(viewer.windowHeight, 0);
    ASSERT_FALSE(viewer.autoSpin || viewer.objectAnimating);
    onReshape(320, 200);
    EXPECT_TRUE(viewer.windowActive);
    EXPECT_EQ(glutSpy.idle, &onIdle);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 320);
    EXPECT_EQ(viewport[3], 200);
}

TEST_F(Reshape, OtherReshapesLeaveTheIdleCallbackAlone) {
    onReshape(400, 300);
    EXPECT_EQ(glutSpy.idle, nullptr);
    setIdleCallback(true);
    onReshape(480, 360);
    EXPECT_EQ(glutSpy.idle, &onIdle);
}

TEST_F(Reshape, RedrawsTheWholeWindowThenScissorsTheCentre) {
    viewer.scissorTest = true;
    glEnable(GL_SCISSOR_TEST);
    glutSpy.swaps = 0;
    onReshape(480, 360);
    EXPECT_EQ(glutSpy.swaps, 1);
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    GLint box[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(std::vector<GLint>(box, box + 4), (std::vector<GLint>{120, 90, 240, 180}));
    onReshape(101, 51);
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(std::vector<GLint>(box, box + 4), (std::vector<GLint>{25, 12, 50, 25}));
}

TEST_F(Reshape, SilentWhileReportingIsOff) {
    viewer.infoOutput = false;
    ConsoleCapture capture;
    onReshape(300, 200);
    EXPECT_TRUE(capture.lines().empty());
}

using Pacing = ViewerTest;

TEST_F(Pacing, ReportsTheMeanIntervalAfterExactlyAHundredFramesEvenWhenSilent) {
    startCountingAfresh();
    viewer.infoOutput = false;
    ConsoleCapture capture;
    for (int i = 0; i < 99; ++i) {
        idleAfter(20);
    }
    EXPECT_TRUE(capture.lines().empty());
    idleAfter(23);
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"<ms/frame>= 20.03"});
}

TEST_F(Pacing, AFrameNotYetDueDrawsNothingAndKeepsTheClock) {
    startCountingAfresh();
    viewer.autoSpin = true;
    glutSpy.redisplays = 0;
    idleAfter(19);
    idleAfter(0);
    EXPECT_EQ(glutSpy.redisplays, 0);
    EXPECT_EQ(viewer.spinAngle, 0.0f);
    // The 19 ms already waited count: one more millisecond makes a 20 ms frame.
    idleAfter(1);
    EXPECT_EQ(glutSpy.redisplays, 1);
    EXPECT_EQ(viewer.spinAngle, 1.0f);
}

TEST_F(Pacing, AChangedIntervalDoesNotResetTheCounters) {
    startCountingAfresh();
    ConsoleCapture capture;
    for (int i = 0; i < 50; ++i) {
        idleAfter(20);
    }
    viewer.frameIntervalMs = 50;
    for (int i = 0; i < 50; ++i) {
        idleAfter(50);
    }
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"<ms/frame>= 35"});
}

TEST_F(Pacing, OneMillisecondBypassesTheClockAndTheReport) {
    startCountingAfresh();
    viewer.frameIntervalMs = 1;
    viewer.frameRateIndex = 0;
    clockReads = 0;
    glutSpy.swaps = 0;
    ConsoleCapture capture;
    for (int i = 0; i < 250; ++i) {
        onIdle();
    }
    EXPECT_EQ(clockReads, 0);
    EXPECT_EQ(glutSpy.swaps, 250) << "every idle call draws";
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(Pacing, AutoSpinWrapsAfterShowingThreeHundredSixty) {
    startCountingAfresh();
    viewer.autoSpin = true;
    viewer.spinAngle = 359.0f;
    glutSpy.swaps = 0;
    std::vector<float> angles;
    for (int i = 0; i < 3; ++i) {
        idleAfter(20);
        angles.push_back(viewer.spinAngle);
    }
    EXPECT_EQ(angles, (std::vector<float>{360.0f, 1.0f, 2.0f}));
    EXPECT_EQ(glutSpy.swaps, 0) << "a spinning frame is drawn through the posted redisplay";
    viewer.spinAngle = 1000.0f;
    idleAfter(20);
    EXPECT_EQ(viewer.spinAngle, 641.0f);
    viewer.spinAngle = -10.0f;
    idleAfter(20);
    EXPECT_EQ(viewer.spinAngle, -9.0f);
}

TEST_F(Pacing, OnTheRealClockTheMeanIsNeverBelowTheInterval) {
    viewer.frameIntervalMs = 10;
    // An empty frame: the teapot alone can take longer than the interval on a slow rasteriser.
    viewer.filledFaces = false;
    ConsoleCapture capture;
    const auto start = std::chrono::steady_clock::now();
    while (capture.lines().empty() &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        onIdle();
    }
    ASSERT_EQ(capture.lines().size(), 1u);
    const std::string line = capture.lines()[0];
    ASSERT_EQ(line.rfind("<ms/frame>= ", 0), 0u);
    const double mean = std::stod(line.substr(12));
    EXPECT_GE(mean, 10.0);
    EXPECT_LT(mean, 15.0);
}
