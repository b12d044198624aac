#include "app/window_events.h"

#include "app/window_geometry.h"
#include "core/camera.h"
#include "core/console.h"
#include "core/input_state.h"
#include "core/switches.h"
#include "core/viewer_state.h"
#include "frame/frame.h"
#include "frame/pacing.h"
#include "platform/window_destruction.h"

#include <GL/freeglut.h>

namespace {

// A window larger than X and the GL can draw (a resize by hand or by another program) is asked
// to shrink to the largest size they can. Until it has, nothing is drawn into it, since the GL
// would draw past what it can hold, and nothing is reported: the next reshape reports the size.
bool shrinkIfTooLarge(int width, int height) {
    const WindowSize drawable = drawableWindowSize({width, height});
    if (drawable == WindowSize{width, height}) {
        return false;
    }
    viewer.windowState = WindowState::SHRINKING;
    glutReshapeWindow(drawable.width, drawable.height);
    return true;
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
        viewer.windowState = WindowState::NO_AREA;
        setIdleCallback(false);
        return;
    }
    // Back from a time without area, the frames go on through the idle callback until a key
    // decides it anew.
    if (viewer.windowState == WindowState::NO_AREA) {
        setIdleCallback(true);
    }
    viewer.windowState = WindowState::DRAWN;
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
    discardKeptPictures();
}

// A window that another client destroys is first reported as hidden, as a minimised one is.
void onWindowStatus(int state) {
    if (state == GLUT_HIDDEN) {
        askWhetherWindowExists();
        endIfWindowDestroyed();
    }
}
