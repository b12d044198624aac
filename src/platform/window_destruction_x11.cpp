#include "platform/window_destruction.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

Display* display = nullptr;
XID window = 0;
XErrorHandler previousHandler = nullptr;
bool destroyed = false;

// The viewer makes no bad request on its own window, so an error that names it (BadWindow,
// BadDrawable, GLX's BadDrawable) says that it is gone. The handler only notes it: Xlib is in
// the middle of a request here, and ending the program from inside it can deadlock.
int onXError(Display* errorDisplay, XErrorEvent* error) {
    if (error->resourceid == window) {
        destroyed = true;
        return 0;
    }
    return previousHandler != nullptr ? previousHandler(errorDisplay, error) : 0;
}

} // namespace

void watchForWindowDestruction() {
    display = glXGetCurrentDisplay();
    window = glXGetCurrentDrawable();
    if (display != nullptr && window != 0) {
        previousHandler = XSetErrorHandler(onXError);
    }
}

void askWhetherWindowExists() {
    if (display == nullptr) {
        return;
    }
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    XSync(display, False);
}

bool windowDestroyed() {
    return destroyed;
}
