#include "frame/pacing.h"

#include "core/camera.h"
#include "core/console.h"
#include "core/viewer_state.h"
#include "frame/frame.h"
#include "platform/window_input_wait.h"

#include <GL/freeglut.h>

namespace {

constexpr int FRAMES_PER_REPORT = 100;
constexpr int UNPACED_INTERVAL_MS = 1;
constexpr float FULL_TURN_DEG = 360.0f;
constexpr int US_PER_MS = 1000;
constexpr int FINAL_CHECK_US = 100; // the steps in which the last millisecond before a frame passes

int glutClockMs() {
    return glutGet(GLUT_ELAPSED_TIME);
}

// Frame timing, kept by onIdle; registering the idle callback after a time without it only
// marks the clock as not started.
struct Pacing {
    bool clockStarted = false;
    int lastFrameTime = 0;
    int accumulatedFrameMs = 0;
    int framesCounted = 0;
    bool idleRegistered = false; // onIdle is GLUT's idle callback now
};

Pacing pacing;

// A sleep ends a fraction of a millisecond late, and on a millisecond clock that often makes the
// frame a whole millisecond late. So the wait sleeps to within a millisecond of the due time and
// passes the last one in short steps, each ending as soon as the clock reads the due millisecond.
void waitUntilDueOrInput(int dueMs) {
    for (int remainingMs = dueMs - pacingClock.readMs(); remainingMs > 0;
         remainingMs = dueMs - pacingClock.readMs()) {
        const int timeoutUs = remainingMs > 1 ? (remainingMs - 1) * US_PER_MS : FINAL_CHECK_US;
        if (pacingClock.waitForInputUs(timeoutUs)) {
            return;
        }
    }
}

// True when a paced frame is due; counts it and prints the average every hundred frames.
bool pacedFrameDue() {
    const int now = pacingClock.readMs();
    const int elapsed = now - pacing.lastFrameTime;
    if (elapsed < frameIntervalMs()) {
        return false;
    }
    pacing.accumulatedFrameMs += elapsed;
    pacing.framesCounted += 1;
    if (pacing.framesCounted == FRAMES_PER_REPORT) {
        printLineAlways("<ms/frame>= ", pacing.accumulatedFrameMs / double(FRAMES_PER_REPORT));
        pacing.accumulatedFrameMs = 0;
        pacing.framesCounted = 0;
    }
    pacing.lastFrameTime = now;
    return true;
}

// True when the frame may be drawn now; otherwise waits towards its due time.
bool frameMayBeDrawn() {
    if (frameIntervalMs() == UNPACED_INTERVAL_MS) {
        // Unpaced frames are neither timed nor counted: like frames after a pause, the paced ones
        // that follow are timed from their return, not from the last paced frame before them.
        pacing.clockStarted = false;
        return true;
    }
    if (!pacing.clockStarted) {
        pacing.clockStarted = true;
        pacing.lastFrameTime = pacingClock.readMs();
    }
    if (pacedFrameDue()) {
        return true;
    }
    // GLUT calls again at once, so the wait is here: until the frame is due, or until input
    // arrives, which GLUT then handles before the next call.
    waitUntilDueOrInput(pacing.lastFrameTime + frameIntervalMs());
    return false;
}

} // namespace

PacingClock pacingClock = {glutClockMs, waitForWindowInput};

// Frames that resume after a time without them are timed from that moment: a pause counted
// into the mean would report frames as slow that were never late.
void setIdleCallback(bool registered) {
    if (registered && !pacing.idleRegistered) {
        pacing.clockStarted = false;
    }
    pacing.idleRegistered = registered;
    glutIdleFunc(registered ? onIdle : nullptr);
}

void setIdleCallbackWhileSomethingMoves() {
    setIdleCallback(somethingMoves());
}

void resetFrameLoop() {
    setIdleCallback(false);
    pacing = Pacing{};
    pacingClock = {glutClockMs, waitForWindowInput};
}

void onIdle() {
    if (!frameMayBeDrawn()) {
        return;
    }
    if (viewer.autoSpin) {
        viewer.spinAngle += SPIN_STEP_DEG;
        if (viewer.spinAngle > FULL_TURN_DEG) {
            viewer.spinAngle -= FULL_TURN_DEG;
        }
        applyView();
    } else {
        renderFrame();
    }
}
