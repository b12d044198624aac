#include "platform/window_input_wait.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <ctime>
#include <poll.h>

namespace {

constexpr int US_PER_S = 1'000'000;
constexpr long NS_PER_US = 1000;

} // namespace

// freeglut has no wait with a time limit, but every event it handles comes through the X
// connection of the current GLX context. Xlib may already hold events that it read along with
// earlier replies; those never make the connection readable again, so its own queue is asked
// first. XPending also flushes the requests still buffered, so the last frame reaches the
// server before the wait.
bool waitForWindowInput(int timeoutUs) {
    Display* display = glXGetCurrentDisplay();
    if (display == nullptr || XPending(display) > 0) {
        return true;
    }
    pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    const timespec timeout = {timeoutUs / US_PER_S, (timeoutUs % US_PER_S) * NS_PER_US};
    // A signal that interrupts the wait ends it early too: the caller looks at the clock again.
    return ppoll(&connection, 1, &timeout, nullptr) != 0;
}
