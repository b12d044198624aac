// The wait on the X connection between paced frames. This binary runs on an X server of its own:
// on a shared one, other tests' windows send this window events that end a wait early, and a
// wait that never looked at Xlib's own queue would then pass by luck.
#include "support/gl_session.h"

#include "platform/window_input_wait.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <chrono>

// The wait on the X connection itself: the whole time when nothing comes, and not a moment more
// once an event waits, whether it is still on the connection or already in Xlib's queue.
using EventWait = ViewerTest;

TEST_F(EventWait, WaitsTheWholeTimeWithoutInputAndEndsAsSoonAsAnEventWaits) {
    using std::chrono::milliseconds;
    using std::chrono::steady_clock;
    // The window's own late events (an expose after a reshape) may cut a wait short: it is tried
    // again.
    bool waitedTheWholeTime = false;
    for (int attempt = 0; attempt < 50 && !waitedTheWholeTime; ++attempt) {
        pumpEvents();
        const auto start = steady_clock::now();
        const bool early = waitForWindowInput(20'000);
        waitedTheWholeTime = !early && steady_clock::now() - start >= milliseconds(20);
    }
    EXPECT_TRUE(waitedTheWholeTime);

    Display* viewerDisplay = glXGetCurrentDisplay();
    Display* other = XOpenDisplay(nullptr);
    ASSERT_NE(other, nullptr);
    XEvent expose = {};
    expose.xexpose.type = Expose;
    expose.xexpose.window = glXGetCurrentDrawable();
    expose.xexpose.width = 1;
    expose.xexpose.height = 1;

    XSendEvent(other, expose.xexpose.window, False, ExposureMask, &expose);
    XSync(other, False);
    auto start = steady_clock::now();
    EXPECT_TRUE(waitForWindowInput(3'000'000)) << "an event on the connection";
    EXPECT_LT(steady_clock::now() - start, milliseconds(1000));

    // XSync reads the event into Xlib's queue: the connection has nothing more to read.
    XSync(viewerDisplay, False);
    start = steady_clock::now();
    EXPECT_TRUE(waitForWindowInput(3'000'000)) << "an event in Xlib's queue";
    EXPECT_LT(steady_clock::now() - start, milliseconds(1000));

    XCloseDisplay(other);
    pumpEvents();
}
