// The watch for a window destroyed by another client takes the X errors about the window alone:
// an error about anything else still reaches Xlib's handler, which reports it and ends the
// program, as it would without the watch.
#include "support/gl_session.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

using WindowDestruction = ViewerTest;

TEST_F(WindowDestruction, AnXErrorAboutAnotherResourceIsReportedAndEndsTheProgram) {
    // The child runs this binary afresh, its window on an X connection of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Display* display = glXGetCurrentDisplay();
            const Pixmap pixmap = XCreatePixmap(display, glXGetCurrentDrawable(), 1, 1, 1);
            XFreePixmap(display, pixmap);
            XFreePixmap(display, pixmap); // a mistake of the program's own
            XSync(display, False);
        },
        ::testing::ExitedWithCode(1), "X Error of failed request: +BadPixmap");
}
