// Real X input on both programs for the lecture hall: the overlays' keys, the mouse wheel, a window
// of the size and place asked for with -geometry, and the full-screen key.
#include "support/x_session.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The screen of the test's X server (tests/support/with_x_server.sh).
constexpr int SCREEN_WIDTH = 1280;
constexpr int SCREEN_HEIGHT = 1024;

const char* const PROGRAMS[] = {VISTAL_PROGRAM, VISTAL_COLORMAT_PROGRAM};

using Picture = std::vector<unsigned char>;

// From the first column that holds anything but the background to the last, in pixels.
int drawnWidth(const Picture& picture, int width) {
    int first = width;
    int last = -1;
    for (size_t i = 0; i < picture.size(); i += 3) {
        if (!isBackground({picture[i], picture[i + 1], picture[i + 2]})) {
            const int x = int((i / 3) % size_t(width));
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    return last < first ? 0 : last - first + 1;
}

// Pixels that differ between two pictures of a window this wide, counted in the rows from `y0`
// (inclusive, from the top) to `y1` (exclusive).
int changedInRows(const Picture& a, const Picture& b, int width, int y0, int y1) {
    int changed = 0;
    for (size_t i = 0; i + 2 < std::min(a.size(), b.size()); i += 3) {
        const int y = int((i / 3) / size_t(width));
        if (y >= y0 && y < y1 && (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2])) {
            ++changed;
        }
    }
    return changed;
}

// Pixels that differ between two pictures of a window this wide, counted in columns x0 to x1.
int changedBetween(const Picture& a, const Picture& b, int width, int x0, int x1) {
    int changed = 0;
    for (size_t i = 0; i + 2 < std::min(a.size(), b.size()); i += 3) {
        const int x = int((i / 3) % size_t(width));
        if (x >= x0 && x < x1 && (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2])) {
            ++changed;
        }
    }
    return changed;
}

// An overlay's key in the start window and where it draws: the state overlay in its compact form,
// strips along the top and the bottom edge, the middle of the window, where the object is, left
// as it was; the calls panel right of the window's first quarter.
struct OverlayKey {
    const char* key;
    const char* shownWord;
    const char* goneWord;
    const char* where;
    int (*changedOutside)(const Picture& start, const Picture& shown);
};

const OverlayKey OVERLAY_KEYS[] = {
    {"h", "Ayuda", "Sin Ayuda", "in the top and bottom 15 % only",
     [](const Picture& a, const Picture& b) { return changedInRows(a, b, 480, 54, 306); }},
    {"g", "Llamadas", "Sin Llamadas", "right of the window's quarter",
     [](const Picture& a, const Picture& b) { return changedBetween(a, b, 480, 0, 120); }},
};

} // namespace

TEST(LectureEndToEnd, EachOverlaysKeyShowsItWhereItBelongsAndTakesItAwayAgain) {
    XSession x;
    for (const char* program : PROGRAMS) {
        for (const OverlayKey& overlay : OVERLAY_KEYS) {
            SCOPED_TRACE(std::string(program) + ", " + overlay.key);
            ViewerProcess viewer(program);
            const Window window = startViewer(x, viewer, "reshape: 480x360\n");
            ASSERT_NE(window, 0u);
            const Picture start = x.waitForFirstFrame(window);
            ASSERT_TRUE(isDrawnFrame(start)) << viewer.transcript();
            x.key(overlay.key);
            ASSERT_TRUE(viewer.waitForOutput(std::string("\n") + overlay.shownWord + "\n"));
            const Picture shown = x.waitForPicture(
                window, [&](const Picture& p) { return pixelsChanged(start, p) > 5000; });
            EXPECT_GT(pixelsChanged(start, shown), 5000) << "the panel shows";
            EXPECT_EQ(overlay.changedOutside(start, shown), 0) << overlay.where;
            x.key(overlay.key, {"Shift_L"});
            ASSERT_TRUE(viewer.waitForOutput(std::string("\n") + overlay.goneWord + "\n"));
            const Picture gone = x.waitForPicture(
                window, [&](const Picture& p) { return pixelsChanged(start, p) == 0; });
            EXPECT_EQ(pixelsChanged(start, gone), 0)
                << "off again, the picture is the one of the start";
            EXPECT_EQ(linesAfterStart(viewer),
                      (std::vector<std::string>{overlay.shownWord, overlay.goneWord}));
            x.key("Escape");
            EXPECT_EQ(viewer.waitForExit(), 0);
            EXPECT_EQ(viewer.errors(), "");
        }
    }
}

TEST(LectureEndToEnd, AWheelNotchUpAndDownScaleTheTeapotByEToTheQuarterAndBack) {
    XSession x;
    ViewerProcess viewer(VISTAL_PROGRAM);
    const Window window = startViewer(x, viewer, "reshape: 480x360\n");
    ASSERT_NE(window, 0u);
    const Picture start = x.waitForFirstFrame(window);
    ASSERT_TRUE(isDrawnFrame(start)) << viewer.transcript();
    const int width = drawnWidth(start, 480);
    ASSERT_GT(width, 200) << "the teapot at its start size";

    x.moveTo(window, 240, 180);
    x.click(4); // X's button 4 is the wheel turned up, freeglut's button 3
    const Picture zoomed =
        x.waitForPicture(window, [&](const Picture& p) { return drawnWidth(p, 480) > width + 20; });
    EXPECT_NEAR(drawnWidth(zoomed, 480), width * std::exp(0.25), 3.0);

    x.click(5);
    const Picture back =
        x.waitForPicture(window, [&](const Picture& p) { return drawnWidth(p, 480) < width + 5; });
    EXPECT_NEAR(drawnWidth(back, 480), width, 1.0);

    x.key("i");
    ASSERT_TRUE(viewer.waitForOutput("\nSin Info\n"));
    EXPECT_EQ(linesAfterStart(viewer), (std::vector<std::string>{"Sin Info"})) << "silent wheel";
    EXPECT_EQ(viewer.errors(), "");
}

TEST(LectureEndToEnd, GeometryOptionGivesTheWindowItsSizeAndPlace) {
    struct Case {
        const char* program;
        std::vector<std::string> arguments;
        XSession::Geometry expected;
    };
    // What X reads from each: a part left out keeps the start size or place, which freeglut by
    // itself would not; of two options, the last counts.
    const Case cases[] = {
        {VISTAL_PROGRAM, {"-geometry", "640x480+100+100"}, {100, 100, 640, 480}},
        {VISTAL_COLORMAT_PROGRAM, {"-geometry", "960x720+10+10"}, {10, 10, 960, 720}},
        {VISTAL_PROGRAM, {"-geometry", "+200+150"}, {200, 150, 480, 360}},
        {VISTAL_PROGRAM,
         {"-geometry", "300x200-0-0"},
         {SCREEN_WIDTH - 300, SCREEN_HEIGHT - 200, 300, 200}},
        {VISTAL_COLORMAT_PROGRAM,
         {"-geometry", "300x200-10-20"},
         {SCREEN_WIDTH - 300 - 10, SCREEN_HEIGHT - 200 - 20, 300, 200}},
        {VISTAL_COLORMAT_PROGRAM, {"-geometry", "640x480+10"}, {10, 50, 640, 480}},
        {VISTAL_PROGRAM, {"-geometry", "x480"}, {50, 50, 480, 480}},
        {VISTAL_PROGRAM, {"-geometry", "=640x480"}, {50, 50, 640, 480}},
        {VISTAL_PROGRAM, {"-geometry", "640x"}, {50, 50, 480, 360}},
        {VISTAL_COLORMAT_PROGRAM, {"-geometry", "0x480-0+0"}, {SCREEN_WIDTH - 480, 0, 480, 480}},
        {VISTAL_COLORMAT_PROGRAM,
         {"-geometry", "300x200+5+5", "-geometry", "640x480+100+100"},
         {100, 100, 640, 480}},
    };
    XSession x;
    for (const Case& c : cases) {
        std::string command = c.program;
        for (const std::string& argument : c.arguments) {
            command += " " + argument;
        }
        SCOPED_TRACE(command);
        ViewerProcess viewer(c.program, c.arguments);
        const std::string reshape = "reshape: " + std::to_string(c.expected.width) + "x" +
                                    std::to_string(c.expected.height);
        const Window window = startViewer(x, viewer, reshape + "\n");
        ASSERT_NE(window, 0u);
        const XSession::Geometry g = x.geometry(window);
        EXPECT_EQ(g.x, c.expected.x);
        EXPECT_EQ(g.y, c.expected.y);
        EXPECT_EQ(g.width, c.expected.width);
        EXPECT_EQ(g.height, c.expected.height);
        viewer.settle(200);
        const std::vector<std::string> lines = viewer.outputLines();
        ASSERT_EQ(lines.size(), STARTUP_LINES) << "one reshape, of the size asked for";
        EXPECT_EQ(lines.back(), reshape);
        EXPECT_EQ(viewer.errors(), "");
    }
}

// No window manager runs on the test's X server. freeglut then sizes the window to the screen
// itself, placing it at minus its old position and leaving it there when full screen ends, so only
// the sizes are checked, and the pointer is brought back into the window for the second F11 (the
// keyboard focus follows it).
TEST(LectureEndToEnd, F11GoesToFullScreenAndBack) {
    XSession x;
    for (const char* program : PROGRAMS) {
        SCOPED_TRACE(program);
        ViewerProcess viewer(program);
        const Window window = startViewer(x, viewer, "reshape: 480x360\n");
        ASSERT_NE(window, 0u);
        x.key("F11");
        ASSERT_TRUE(viewer.waitForOutput("\nreshape: 1280x1024\n"));
        XSession::Geometry g = x.geometry(window);
        EXPECT_EQ(g.width, SCREEN_WIDTH);
        EXPECT_EQ(g.height, SCREEN_HEIGHT);
        x.moveTo(window, g.width / 2, g.height / 2);
        x.key("F11");
        ASSERT_TRUE(viewer.waitForOutput("\nreshape: 1280x1024\nreshape: 480x360\n"));
        g = x.geometry(window);
        EXPECT_EQ(g.width, 480);
        EXPECT_EQ(g.height, 360);
        EXPECT_EQ(linesAfterStart(viewer),
                  (std::vector<std::string>{"reshape: 1280x1024", "reshape: 480x360"}));
        EXPECT_EQ(viewer.errors(), "");
    }
}
