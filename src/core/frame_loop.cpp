#include "core/frame_loop.h"

#include "calls/call_record.h"
#include "core/camera.h"
#include "core/console.h"
#include "core/gl_settings.h"
#include "core/input_state.h"
#include "core/scissor_backdrop.h"
#include "core/viewer_state.h"
#include "core/window_geometry.h"
#include "editions/edition.h"
#include "objects/catalogue.h"
#include "overlays/overlays.h"
#include "platform/window_destruction.h"
#include "platform/window_input_wait.h"

#include <GL/freeglut.h>
#include <cstdlib>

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
bool clockStarted = false;
int lastFrameTime = 0;
int accumulatedFrameMs = 0;
int framesCounted = 0;

bool idleRegistered = false; // onIdle is GLUT's idle callback now
bool shrinking = false;      // the window was asked to shrink to what the GL can draw

struct GlErrorName {
    GLenum code;
    const char* name;
};

const GlErrorName GL_ERROR_NAMES[] = {
    {GL_INVALID_ENUM, "GL_INVALID_ENUM"},           {GL_INVALID_VALUE, "GL_INVALID_VALUE"},
    {GL_INVALID_OPERATION, "GL_INVALID_OPERATION"}, {GL_STACK_OVERFLOW, "GL_STACK_OVERFLOW"},
    {GL_STACK_UNDERFLOW, "GL_STACK_UNDERFLOW"},     {GL_OUT_OF_MEMORY, "GL_OUT_OF_MEMORY"},
};

void reportGlError(GLenum code) {
    for (const GlErrorName& error : GL_ERROR_NAMES) {
        if (error.code == code) {
            printLine(error.name);
        }
    }
}

// Empties the error queue, naming what it held while reporting is on; true if it held any.
bool drainGlErrors() {
    bool any = false;
    for (GLenum code = glGetError(); code != GL_NO_ERROR; code = glGetError()) {
        reportGlError(code);
        any = true;
    }
    return any;
}

// A sleep ends a fraction of a millisecond late, and on a millisecond clock that often makes the
// frame a whole millisecond late. So the wait sleeps to within a millisecond of the due time and
// passes the last one in short steps, each ending as soon as the clock reads the due millisecond.
void waitUntilDueOrInput(int dueMs) {
    for (int remainingMs = dueMs - readClockMs(); remainingMs > 0;
         remainingMs = dueMs - readClockMs()) {
        const int timeoutUs = remainingMs > 1 ? (remainingMs - 1) * US_PER_MS : FINAL_CHECK_US;
        if (waitForInputUs(timeoutUs)) {
            return;
        }
    }
}

// In the edition that names its GL errors; true when a frame met any.
bool drainGlErrorsIfReported() {
    return EDITION.drainsGlErrors && drainGlErrors();
}

// True when a paced frame is due; counts it and prints the average every hundred frames.
bool pacedFrameDue() {
    const int now = readClockMs();
    const int elapsed = now - lastFrameTime;
    if (elapsed < viewer.frameIntervalMs) {
        return false;
    }
    accumulatedFrameMs += elapsed;
    framesCounted += 1;
    if (framesCounted == FRAMES_PER_REPORT) {
        printLineAlways("<ms/frame>= ", accumulatedFrameMs / double(FRAMES_PER_REPORT));
        accumulatedFrameMs = 0;
        framesCounted = 0;
    }
    lastFrameTime = now;
    return true;
}

// A window destroyed by another client ends the program as the window manager's close does. A
// frame already on its way to the window when it went says so by an X error.
void endIfWindowDestroyed() {
    if (windowDestroyed()) {
        std::exit(0);
    }
}

// Nothing is drawn while the window has no area, nor while it is larger than the GL can draw.
bool windowDrawable() {
    return viewer.windowActive && !shrinking;
}

// The frame's own calls, from the clear to the object's last; recorded while asked.
void drawObjectFrame(bool recorded) {
    beginFrameCalls(recorded);
    clearFrame();
    drawCurrentObject();
    endFrameCalls();
}

// With the scissor test on, a frame draws the object only inside the rectangle; outside it the
// window shows what it showed when the rectangle went on or last changed, without the overlays.
void drawBackdropWhileScissored() {
    if (!viewer.scissorTest) {
        releaseBackdrop();
        return;
    }
    if (!backdropFitsWindow()) {
        keepBackdrop([] { drawObjectFrame(false); });
    }
    showBackdrop();
}

void drawFrame(bool recorded) {
    drawBackdropWhileScissored();
    drawObjectFrame(recorded);
    if (viewer.showOverlay) {
        // The overlay repeats the console's last line: a line naming this frame's errors shows in
        // the next frame, which it asks for.
        if (drainGlErrorsIfReported()) {
            redrawOverlaysIfStale();
        }
    }
    drawOverlays();
}

// The overlays are settled after the swap, in the back buffer that the next frame draws afresh.
void presentFrame() {
    glutSwapBuffers();
    settleOverlays();
    drainGlErrorsIfReported();
}

// After a swap GL leaves the back buffer undefined, and the front buffer of a double-buffered
// window need not hold what the screen shows: the frame is read from the back buffer before its
// swap. Rows of three bytes, packed tight.
FramePixels readBackBuffer() {
    FramePixels frame;
    frame.width = viewer.windowWidth;
    frame.height = viewer.windowHeight;
    frame.rgb.resize(size_t(frame.width) * size_t(frame.height) * 3);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPushAttrib(GL_PIXEL_MODE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGB, GL_UNSIGNED_BYTE, frame.rgb.data());
    glPopAttrib();
    glPopClientAttrib();
    return frame;
}

bool frameMayBeDrawnNow() {
    endIfWindowDestroyed();
    return windowDrawable();
}

// True when the frame may be drawn now; otherwise waits towards its due time.
bool frameMayBeDrawn() {
    if (viewer.frameIntervalMs == UNPACED_INTERVAL_MS) {
        // Unpaced frames are neither timed nor counted: like frames after a pause, the paced ones
        // that follow are timed from their return, not from the last paced frame before them.
        clockStarted = false;
        return true;
    }
    if (!clockStarted) {
        clockStarted = true;
        lastFrameTime = readClockMs();
    }
    if (pacedFrameDue()) {
        return true;
    }
    // GLUT calls again at once, so the wait is here: until the frame is due, or until input
    // arrives, which GLUT then handles before the next call.
    waitUntilDueOrInput(lastFrameTime + viewer.frameIntervalMs);
    return false;
}

} // namespace

int (*readClockMs)() = glutClockMs;
bool (*waitForInputUs)(int timeoutUs) = waitForWindowInput;

// Frames that resume after a time without them are timed from that moment: a pause counted
// into the mean would report frames as slow that were never late.
void setIdleCallback(bool registered) {
    if (registered && !idleRegistered) {
        clockStarted = false;
    }
    idleRegistered = registered;
    glutIdleFunc(registered ? onIdle : nullptr);
}

void setIdleCallbackWhileSomethingMoves() {
    setIdleCallback(viewer.autoSpin || viewer.objectAnimating);
}

void resetFrameLoop() {
    setIdleCallback(false);
    clockStarted = false;
    lastFrameTime = 0;
    accumulatedFrameMs = 0;
    framesCounted = 0;
}

void renderFrame() {
    if (frameMayBeDrawnNow()) {
        drawFrame(viewer.showCalls);
        presentFrame();
    }
}

bool renderRecordedFrame() {
    if (!frameMayBeDrawnNow()) {
        return false;
    }
    drawFrame(true);
    presentFrame();
    return true;
}

FramePixels renderFrameAndRead() {
    FramePixels frame;
    if (frameMayBeDrawnNow()) {
        drawFrame(viewer.showCalls);
        frame = readBackBuffer();
        presentFrame();
    }
    return frame;
}

void onIdle() {
    if (!frameMayBeDrawn()) {
        return;
    }
    if (viewer.autoSpin) {
        viewer.spinAngle += 1.0f;
        if (viewer.spinAngle > FULL_TURN_DEG) {
            viewer.spinAngle -= FULL_TURN_DEG;
        }
        applyView();
    } else {
        renderFrame();
    }
}

namespace {

// A window larger than X and the GL can draw (a resize by hand or by another program) is asked
// to shrink to the largest size they can. Until it has, nothing is drawn into it, since the GL
// would draw past what it can hold, and nothing is reported: the next reshape reports the size.
bool shrinkIfTooLarge(int width, int height) {
    const WindowSize drawable = drawableWindowSize({width, height});
    shrinking = drawable != WindowSize{width, height};
    if (shrinking) {
        glutReshapeWindow(drawable.width, drawable.height);
    }
    return shrinking;
}

} // namespace

void onReshape(int width, int height) {
    noteInput();
    if (shrinkIfTooLarge(width, height)) {
        return;
    }
    viewer.windowWidth = width;
    viewer.windowHeight = height;
    printLine("reshape: ", width, "x", height);
    if (width == 0 || height == 0) {
        viewer.windowActive = false;
        setIdleCallback(false);
        return;
    }
    if (!viewer.windowActive) {
        viewer.windowActive = true;
        setIdleCallback(true);
    }
    applyView();
    if (viewer.scissorTest) {
        applyScissorTest();
    }
    // Mesa's software GL under GLX reads the window's size only when the context first needs its
    // buffers after a swap. GLUT may have made the context current again since the last swap
    // (freeglut does, around its menus: on Windows after the very first frame), and then the first
    // frame after a resize is drawn at the old size. Its swap makes the next frame right, the one
    // that applyView asked for: what the frames keep of their pictures (outside the scissor
    // rectangle, the overlays' panels) is taken there.
    renderFrame();
    releaseBackdrop();
    discardSettledOverlays();
}

// A window that another client destroys is first reported as hidden, as a minimised one is.
void onWindowStatus(int state) {
    if (state == GLUT_HIDDEN) {
        askWhetherWindowExists();
        endIfWindowDestroyed();
    }
}
