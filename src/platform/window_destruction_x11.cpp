#include "platform/window_destruction.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

// The window watched, and what the watch has seen.
struct Watch {
    Display* display = nullptr;
    XID window = 0;
    XErrorHandler previousHandler = nullptr;
    bool destroyed = false;
};

Watch watch;

// The viewer makes no bad request on its own watch.window, so an error that names it (BadWindow,
// BadDrawable, GLX's BadDrawable) says that it is gone. The handler only notes it: Xlib is in
// the middle of a request here, and ending the program from inside it can deadlock.
int onXError(Display* errorDisplay, XErrorEvent* error) {
    if (error->resourceid == watch.window) {
        watch.destroyed = true;
        return 0;
    }
    return watch.previousHandler != nullptr ? watch.previousHandler(errorDisplay, error) : 0;
}

} // namespace

void watchForWindowDestruction() {
    watch.display = glXGetCurrentDisplay();
    watch.window = glXGetCurrentDrawable();
    if (watch.display != nullptr && watch.window != 0) {
        watch.previousHandler = XSetErrorHandler(onXError);
    }
}

void askWhetherWindowExists() {
    if (watch.display == nullptr) {
        return;
    }
    XWindowAttributes attributes;
    XGetWindowAttributes(watch.display, watch.window, &attributes);
    XSync(watch.display, False);
}

bool windowDestroyed() {
    return watch.destroyed;
}
