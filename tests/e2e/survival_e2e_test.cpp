// What a class does to the viewer in its first hour, on both programs: a window asked for larger
// than the GL can draw, standard descriptors closed, a console that goes away, the window
// destroyed by another program. The viewer carries on, or ends with status 0.
#include "support/poll_until.h"
#include "support/x_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

const char* const PROGRAMS[] = {VISTAL_PROGRAM, VISTAL_COLORMAT_PROGRAM};

// Mesa's software rasterisers, which the test command runs on, draw at most this many pixels a
// side (GL_MAX_VIEWPORT_DIMS).
constexpr int GL_MAX_SIDE = 16384;

// Polls one pixel of the window until it satisfies `done`; false after the timeout. One pixel at a
// time, since the windows here may be far larger than a snapshot should be.
bool waitForPixel(XSession& x, Window window, int px, int py, bool (*done)(const WindowRgb&),
                  int timeoutMs = 5000) {
    return pollUntil([&] { return done(x.pixel(window, px, py)); }, timeoutMs, 20);
}

bool drawnOver(const WindowRgb& c) {
    return c.r >= 0 && !isBackground(c);
}

bool background(const WindowRgb& c) {
    return isBackground(c);
}

// The teapot at the window's centre and the background beside it: the view is the window's. X
// reads back only what is on the screen, so a window larger than the screen is first moved to
// put its centre there.
constexpr int SCREEN_CENTRE_X = 640;
constexpr int SCREEN_CENTRE_Y = 512;
constexpr int BESIDE_THE_TEAPOT = 400; // pixels from the centre, with the teapot 300 wide

::testing::AssertionResult showsTheTeapotInTheMiddle(XSession& x, Window window) {
    const XSession::Geometry g = x.geometry(window);
    x.move(window, std::min(g.x, SCREEN_CENTRE_X - g.width / 2),
           std::min(g.y, SCREEN_CENTRE_Y - g.height / 2));
    if (!waitForPixel(x, window, g.width / 2, g.height / 2, drawnOver)) {
        return ::testing::AssertionFailure()
               << "no teapot at the centre of " << g.width << "x" << g.height;
    }
    const int besideX = std::max(2, g.width / 2 - BESIDE_THE_TEAPOT);
    if (!waitForPixel(x, window, besideX, g.height / 2, background)) {
        const WindowRgb c = x.pixel(window, besideX, g.height / 2);
        return ::testing::AssertionFailure() << "no background beside the teapot, but (" << c.r
                                             << ", " << c.g << ", " << c.b << ")";
    }
    return ::testing::AssertionSuccess();
}

std::string reshapeLine(int width, int height) {
    return "reshape: " + std::to_string(width) + "x" + std::to_string(height);
}

} // namespace

TEST(SurvivalEndToEnd, AWindowAskedForLargerThanTheGlDrawsIsTheLargestItDraws) {
    struct Case {
        const char* program;
        const char* geometry;
        int width, height;
    };
    // 70000 would wrap to 4464 in X's 16 bits, 66016 to 480; 32767 crashed the rasteriser;
    // 3000000000, over 2^31, would read as a negative int.
    const Case cases[] = {
        {VISTAL_PROGRAM, "70000x300", GL_MAX_SIDE, 300},
        {VISTAL_PROGRAM, "3000000000x300", GL_MAX_SIDE, 300},
        {VISTAL_COLORMAT_PROGRAM, "66016x360", GL_MAX_SIDE, 360},
        {VISTAL_PROGRAM, "1000x32767", 1000, GL_MAX_SIDE},
    };
    XSession x;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " -geometry " + c.geometry);
        ViewerProcess viewer(c.program, {"-geometry", c.geometry});
        const Window window = x.waitForViewer();
        ASSERT_NE(window, 0u) << viewer.transcript();
        ASSERT_TRUE(viewer.waitForOutput(reshapeLine(c.width, c.height) + "\n"));
        const XSession::Geometry g = x.geometry(window);
        EXPECT_EQ(g.width, c.width);
        EXPECT_EQ(g.height, c.height);
        EXPECT_TRUE(showsTheTeapotInTheMiddle(x, window)) << viewer.transcript();
        ASSERT_TRUE(keyEchoes(x, viewer, "i", "\nSin Info\n"));
        // The capability report, one reshape of the size the window has, the key's echo.
        const std::string output = viewer.output();
        EXPECT_EQ(output.substr(output.find("\nreshape: ") + 1),
                  reshapeLine(c.width, c.height) + "\nSin Info\n");
        EXPECT_EQ(viewer.errors(), "");
    }
}

// Another program (or a window manager's rule) resizes the window past the limit: the viewer asks
// for the largest size it can draw, and reports only that.
TEST(SurvivalEndToEnd, AResizeLargerThanTheGlDrawsIsAnsweredWithTheLargestSizeItDraws) {
    XSession x;
    for (const char* program : PROGRAMS) {
        SCOPED_TRACE(program);
        ViewerProcess viewer(program);
        const Window window = x.waitForViewer();
        ASSERT_NE(window, 0u) << viewer.transcript();
        ASSERT_TRUE(viewer.waitForOutput("reshape: 480x360\n"));
        // Mesa's software rasterisers size their buffers to the window again only after a
        // frame has been shown: the first frame comes before the resize, as it does for a user.
        ASSERT_TRUE(showsTheTeapotInTheMiddle(x, window));
        x.resize(window, 40000, 300);
        ASSERT_TRUE(
            viewer.waitForOutput("\nreshape: 480x360\n" + reshapeLine(GL_MAX_SIDE, 300) + "\n"));
        const XSession::Geometry g = x.geometry(window);
        EXPECT_EQ(g.width, GL_MAX_SIDE);
        EXPECT_EQ(g.height, 300);
        EXPECT_TRUE(showsTheTeapotInTheMiddle(x, window)) << viewer.transcript();
        ASSERT_TRUE(keyEchoes(x, viewer, "i", "\nSin Info\n"));
        EXPECT_EQ(viewer.output().substr(viewer.output().find("reshape: ")),
                  "reshape: 480x360\n" + reshapeLine(GL_MAX_SIDE, 300) + "\nSin Info\n");
        EXPECT_EQ(viewer.errors(), "");
    }
}

// The X connection would take the lowest free descriptor, and the console's lines would go into
// it: the window stayed black and Escape did nothing.
TEST(SurvivalEndToEnd, WithStandardDescriptorsClosedTheViewerDrawsAndEscapeEndsIt) {
    const char* const closings[] = {">&-", "<&- >&- 2>&-"};
    XSession x;
    for (const char* program : PROGRAMS) {
        for (const char* closing : closings) {
            SCOPED_TRACE(std::string(program) + " " + closing);
            ViewerProcess viewer("/bin/sh", {"-c", std::string("exec \"$0\" ") + closing, program});
            const Window window = x.waitForViewer();
            ASSERT_NE(window, 0u) << viewer.transcript();
            EXPECT_TRUE(showsTheTeapotInTheMiddle(x, window)) << viewer.transcript();
            x.key("Escape");
            EXPECT_EQ(viewer.waitForExit(), 0) << viewer.transcript();
            EXPECT_EQ(viewer.errors(), "");
        }
    }
}

// `vistal | head -3`: the reader ends, and every write after that fails. The window goes on.
TEST(SurvivalEndToEnd, AConsoleThatGoesAwayLeavesTheViewerRunning) {
    XSession x;
    for (const char* program : PROGRAMS) {
        SCOPED_TRACE(program);
        ViewerProcess viewer(program);
        viewer.closeConsole();
        const Window window = x.waitForViewer();
        ASSERT_NE(window, 0u) << viewer.transcript();
        const XSession::Geometry g = x.geometry(window);
        EXPECT_TRUE(showsTheTeapotInTheMiddle(x, window)) << viewer.transcript();
        const std::vector<unsigned char> teapot = x.waitForStillPicture(window);
        // The next object, whose name the console would have been told.
        x.key("c");
        const std::vector<unsigned char> next = x.waitForPicture(
            window, [&](const std::vector<unsigned char>& p) { return p != teapot; });
        EXPECT_GT(pixelsChanged(teapot, next), g.width * g.height / 100) << "no new object";
        EXPECT_TRUE(viewer.running());
        x.key("Escape");
        EXPECT_EQ(viewer.waitForExit(), 0) << viewer.transcript();
        EXPECT_EQ(viewer.errors(), "");
    }
}

// Destroyed by another client, as `xdotool windowclose` does, spinning or still: the program ends
// with status 0, as when the window manager closes the window.
// Only X11's code of the platform watches for it: built with another window system's (the
// portable one, on Linux in the test command), the programs cannot tell.
TEST(SurvivalEndToEnd, AWindowDestroyedByAnotherProgramEndsItWithStatusZero) {
    if (std::string(VISTAL_WINDOW_SYSTEM) != "x11") {
        GTEST_SKIP() << "no watch for a destroyed window in the " << VISTAL_WINDOW_SYSTEM
                     << " window system's code";
    }
    XSession x;
    for (const char* program : PROGRAMS) {
        for (const bool spinning : {false, true}) {
            SCOPED_TRACE(std::string(program) + (spinning ? " spinning" : " still"));
            ViewerProcess viewer(program);
            const Window window = x.waitForViewer();
            ASSERT_NE(window, 0u) << viewer.transcript();
            ASSERT_TRUE(viewer.waitForOutput("reshape: 480x360\n"));
            if (spinning) {
                ASSERT_TRUE(keyEchoes(x, viewer, "r", "\nGira\n"));
            }
            x.destroy(window);
            EXPECT_EQ(viewer.waitForExit(), 0) << viewer.transcript();
            EXPECT_EQ(viewer.errors(), "");
        }
    }
}
