// The frame loop: the error drain, the idle-callback rule around reshapes, pacing and its report.
#define GL_GLEXT_PROTOTYPES
#include "support/gl_session.h"

#include "app/window_events.h"
#include "core/camera.h"
#include "core/viewer_state.h"
#include "frame/frame.h"
#include "frame/pacing.h"
#include "input/special_keys.h"

#include <GL/freeglut.h>
#include <GL/glext.h>
#include <chrono>

namespace {

// The fake clock counts microseconds, so that a fake wait can end within a millisecond as a real
// one does; the viewer reads whole milliseconds of it.
long long fakeNowUs = 0;
int clockReads = 0;
int fakeClock() {
    ++clockReads;
    return int(fakeNowUs / 1000);
}

// Waits on the fake clock: each wait lasts its timeout plus `overshootUs`, as a real sleep ends a
// little late, unless input arrives first at `inputAtUs`, once.
struct FakeWait {
    long long overshootUs = 0;
    long long inputAtUs = -1; // none
    long long waitedUs = 0;
    int waits = 0;
};
FakeWait fakeWait;

bool fakeWaitForInput(int timeoutUs) {
    ++fakeWait.waits;
    const long long end = fakeNowUs + timeoutUs + fakeWait.overshootUs;
    const bool inputFirst = fakeWait.inputAtUs >= fakeNowUs && fakeWait.inputAtUs < end;
    const long long until = inputFirst ? fakeWait.inputAtUs : end;
    fakeWait.waitedUs += until - fakeNowUs;
    fakeNowUs = until;
    if (inputFirst) {
        fakeWait.inputAtUs = -1; // handled by GLUT before the next call
    }
    return inputFirst;
}

// A wait that finds input already pending: a call whose frame is not yet due returns at once.
bool inputAlreadyPending(int) {
    return true;
}

// Runs paced frames on the fake clock until the running average has just been reported, so that
// the counters start from zero whatever earlier frames counted.
void startCountingAfresh() {
    pacingClock.readMs = fakeClock;
    pacingClock.waitForInputUs = inputAlreadyPending;
    fakeNowUs = 10'000'000'000;
    for (int i = 0; i < 101; ++i) {
        ConsoleCapture capture;
        fakeNowUs += frameIntervalMs() * 1000LL;
        onIdle();
        if (!capture.lines().empty()) {
            return;
        }
    }
    FAIL() << "no frame-time report within 101 paced frames";
}

// One idle call after `ms` milliseconds of fake time.
void idleAfter(int ms) {
    fakeNowUs += ms * 1000LL;
    onIdle();
}

// From here on the fake clock passes only in the viewer's own waits.
void letTimePassInWaits(long long overshootUs = 0) {
    fakeWait = FakeWait();
    fakeWait.overshootUs = overshootUs;
    pacingClock.waitForInputUs = fakeWaitForInput;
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
    EXPECT_EQ(viewer.windowState, WindowState::NO_AREA);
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
    EXPECT_EQ(viewer.windowState, WindowState::DRAWN);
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

TEST_F(Reshape, ScissorsTheCentreOfTheNewSize) {
    viewer.scissorTest = true;
    glEnable(GL_SCISSOR_TEST);
    onReshape(480, 360);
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
    viewer.frameRateIndex = 5; // 50 ms
    for (int i = 0; i < 50; ++i) {
        idleAfter(50);
    }
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"<ms/frame>= 35"});
}

TEST_F(Pacing, OneMillisecondBypassesTheClockAndTheReport) {
    startCountingAfresh();
    viewer.frameRateIndex = 0; // 1 ms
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

// The exact pacing is checked on the fake clock above. On the real one a loaded machine may make
// any frame late, but no load makes one early: only that is asserted here.
TEST_F(Pacing, OnTheRealClockTheMeanIsNeverBelowTheInterval) {
    viewer.frameRateIndex = 3; // 10 ms
    // An empty frame: the teapot alone can take longer than the interval on a slow rasteriser.
    viewer.filledFaces = false;
    ConsoleCapture capture;
    const auto start = std::chrono::steady_clock::now();
    while (capture.lines().empty() &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
        onIdle();
    }
    ASSERT_EQ(capture.lines().size(), 1u);
    const std::string line = capture.lines()[0];
    ASSERT_EQ(line.rfind("<ms/frame>= ", 0), 0u);
    const double mean = std::stod(line.substr(12));
    EXPECT_GE(mean, 10.0);
}

namespace {

// These tests count and time frames, not their pictures: empty frames keep them fast.
void drawEmptyFrames() {
    viewer.filledFaces = false;
    viewer.showLines = false;
}

// Frames that the frame loop itself draws (nothing spins, so each is a swap), the fake clock
// passing in its waits.
void runFrames(int frames) {
    const int target = glutSpy.swaps + frames;
    for (int call = 0; glutSpy.swaps < target && call < 100 * frames; ++call) {
        onIdle();
    }
    ASSERT_EQ(glutSpy.swaps, target) << "the frames did not come";
}

} // namespace

// In a fresh process the frames are timed from the first idle call, not from GLUT's start.
TEST_F(Pacing, TheFirstIdleCallStartsTheClock) {
    drawEmptyFrames();
    pacingClock.readMs = fakeClock;
    fakeNowUs = 123'456'000;
    letTimePassInWaits();
    ConsoleCapture capture;
    runFrames(100);
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"<ms/frame>= 20"});
}

TEST_F(Pacing, ANotYetDueCallWaitsForExactlyTheRemainingTimeThenTheFrameIsDrawn) {
    drawEmptyFrames();
    startCountingAfresh();
    viewer.autoSpin = true;
    letTimePassInWaits();
    glutSpy.redisplays = 0;
    idleAfter(7);
    EXPECT_EQ(fakeWait.waitedUs, 13'000);
    EXPECT_EQ(glutSpy.redisplays, 0) << "the call that waited draws nothing";
    EXPECT_EQ(viewer.spinAngle, 0.0f);
    onIdle();
    EXPECT_EQ(glutSpy.redisplays, 1) << "the next call finds the frame due";
    EXPECT_EQ(viewer.spinAngle, 1.0f);
    EXPECT_EQ(fakeWait.waitedUs, 13'000) << "a due frame waits for nothing";
}

// A sleep that always ends 0.3 ms late would make every third or fourth frame a millisecond
// late on the millisecond clock; the frames must still come at exactly the interval.
TEST_F(Pacing, FramesComeAtTheDueMillisecondThoughEverySleepEndsLate) {
    drawEmptyFrames();
    startCountingAfresh();
    letTimePassInWaits(300);
    ConsoleCapture capture;
    runFrames(100);
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"<ms/frame>= 20"});
}

TEST_F(Pacing, InputEndsTheWaitAndTheFrameStillComesOnTime) {
    drawEmptyFrames();
    startCountingAfresh();
    letTimePassInWaits();
    const long long frameStartUs = fakeNowUs;
    fakeWait.inputAtUs = frameStartUs + 5'000;
    glutSpy.swaps = 0;
    onIdle();
    EXPECT_EQ(fakeNowUs, frameStartUs + 5'000) << "the call returns when the input arrives";
    EXPECT_EQ(glutSpy.swaps, 0);
    onIdle(); // GLUT has handled the input and calls again
    EXPECT_EQ(fakeNowUs, frameStartUs + 20'000) << "the frame keeps its due time";
    EXPECT_EQ(glutSpy.swaps, 0);
    ConsoleCapture capture;
    runFrames(100);
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"<ms/frame>= 20"});
}

TEST_F(Pacing, AfterAPauseTheFramesAreTimedFromTheirReturn) {
    drawEmptyFrames();
    startCountingAfresh();
    setIdleCallback(true);
    letTimePassInWaits();
    ConsoleCapture capture;
    runFrames(50);
    setIdleCallback(false); // spin stopped, finger left, window minimised...
    fakeNowUs += 6'000'000;
    setIdleCallback(true);
    runFrames(50);
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"<ms/frame>= 20"})
        << "the 50 frames before the pause still count; the pause does not";

    // Registering again while registered (a key while spinning) is no pause: the next frame is
    // due 20 ms after the last one, not 20 ms after the key.
    fakeNowUs += 7'000;
    setIdleCallback(true);
    const long long waitedBefore = fakeWait.waitedUs;
    runFrames(1);
    EXPECT_EQ(fakeWait.waitedUs - waitedBefore, 13'000);
}

// Spinning at 20 ms, up to the unpaced 1 ms for two seconds and back: those seconds are no paced
// frame's time, and the frames counted before them still count.
TEST_F(Pacing, BackFromTheUnpacedSettingTheFramesAreTimedFromTheirReturn) {
    drawEmptyFrames();
    startCountingAfresh();
    setIdleCallback(true);
    letTimePassInWaits();
    ConsoleCapture capture;
    runFrames(50);
    for (int i = 0; i < 4; ++i) {
        onSpecialKey(GLUT_KEY_PAGE_UP, 0, 0);
    }
    ASSERT_EQ(frameIntervalMs(), 1);
    for (int frame = 0; frame < 200; ++frame) { // two seconds of unpaced frames
        fakeNowUs += 10'000;
        onIdle();
    }
    for (int i = 0; i < 4; ++i) {
        onSpecialKey(GLUT_KEY_PAGE_DOWN, 0, 0);
    }
    runFrames(50);
    EXPECT_EQ(capture.lines(),
              (std::vector<std::string>{"100fps", "200fps", "500fps", "1000fps", "500fps", "200fps",
                                        "100fps", "50fps", "<ms/frame>= 20"}));
}
