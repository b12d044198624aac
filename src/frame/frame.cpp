#include "frame/frame.h"

#include "calls/call_record.h"
#include "core/console.h"
#include "core/edition.h"
#include "core/gl_settings.h"
#include "core/viewer_state.h"
#include "frame/scissor_backdrop.h"
#include "objects/catalogue.h"
#include "overlays/overlays.h"
#include "overlays/panel_texture.h"
#include "platform/window_destruction.h"

#include <GL/freeglut.h>
#include <cstdlib>

namespace {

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

// In the edition that names its GL errors; true when a frame met any.
bool drainGlErrorsIfReported() {
    return EDITION.drainsGlErrors && drainGlErrors();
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
            redrawIfShownStateChanged();
        }
    }
    drawOverlays();
}

// The overlays are settled after the swap, in the back buffer that the next frame draws afresh.
void presentFrame() {
    glutSwapBuffers();
    settlePanelTexture();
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
    return viewer.windowState == WindowState::DRAWN;
}

} // namespace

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

void redrawIfShownStateChanged() {
    if (viewer.windowState == WindowState::DRAWN && overlayWordsChanged()) {
        glutPostRedisplay();
    }
}

void discardKeptPictures() {
    releaseBackdrop();
    releasePanelTexture();
}

// A frame already on its way to the window when it went says so by an X error.
void endIfWindowDestroyed() {
    if (windowDestroyed()) {
        std::exit(0);
    }
}
