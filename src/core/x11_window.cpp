#include "core/x11_window.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

bool requestFailed = false;

int noteFailedRequest(Display* /*display*/, XErrorEvent* /*error*/) {
    requestFailed = true;
    return 0;
}

} // namespace

// Asking about a window that is gone raises an X error, which by default ends the program with
// status 1; it is caught here for the one request instead, the syncs keeping errors of other
// requests out of it. Once the window is gone, the handler stays: the program is about to end,
// and what GLUT undoes at the exit (destroying the window) can only fail on it.
bool windowStillExists() {
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (display == nullptr || window == 0) {
        return false;
    }
    XSync(display, False);
    requestFailed = false;
    XErrorHandler previous = XSetErrorHandler(noteFailedRequest);
    XWindowAttributes attributes;
    const Status found = XGetWindowAttributes(display, window, &attributes);
    XSync(display, False);
    const bool exists = found != 0 && !requestFailed;
    if (exists) {
        XSetErrorHandler(previous);
    }
    return exists;
}
