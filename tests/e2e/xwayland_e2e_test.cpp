// The programs as X clients of XWayland, as on a Wayland desktop: under a headless Weston
// (tests/support/with_xwayland_server.sh), whose window manager frames and places the window.
// The compositor has no input device, so the keys are sent to the window itself.
#include "support/x_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int WIDTH = 480;
constexpr int HEIGHT = 360;
const char* const PROGRAMS[] = {VISTAL_PROGRAM, VISTAL_COLORMAT_PROGRAM};

// The capability report, line by line, then the first reshape: STARTUP_LINES in all.
const char* const REPORT_PREFIXES[] = {
    "Vendor:         ",      "Renderer:       ",     "GL_Version:     ",      "GL_Extensions:  ",
    "GLU_Version:    1.3",   "GLU_Extensions: ",     "GL_DOUBLEBUFFER: 1",    "GL_STEREO: ",
    "GL_AUX_BUFFERS: ",      "GL_RED_BITS: 8",       "GL_GREEN_BITS: 8",      "GL_BLUE_BITS: 8",
    "GL_ALPHA_BITS: 8",      "GL_DEPTH_BITS: ",      "GL_STENCIL_BITS: ",     "GL_ACCUM_RED_BITS: ",
    "GL_ACCUM_GREEN_BITS: ", "GL_ACCUM_BLUE_BITS: ", "GL_ACCUM_ALPHA_BITS: ", "reshape: 480x360",
};
static_assert(std::size(REPORT_PREFIXES) == STARTUP_LINES);
const std::string FRAME_REPORT = "<ms/frame>= ";
constexpr double FRAME_INTERVAL_MS = 20.0; // the start interval, 50fps

using Picture = std::vector<unsigned char>;

struct Box {
    int left = WIDTH, right = -1, top = HEIGHT, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

Box drawnBox(const Picture& picture) {
    Box box;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            if (!isBackground(pixelOf(picture, WIDTH, x, y))) {
                box = {std::min(box.left, x), std::max(box.right, x), std::min(box.top, y),
                       std::max(box.bottom, y)};
            }
        }
    }
    return box;
}

// The first frame: the grey background in the corners (a window not drawn yet is black) and the
// warm front of the teapot at the centre.
bool showsTheTeapot(const Picture& picture) {
    const WindowRgb centre = pixelOf(picture, WIDTH, WIDTH / 2, HEIGHT / 2 - 10);
    return isBackground(pixelOf(picture, WIDTH, 0, 0)) &&
           isBackground(pixelOf(picture, WIDTH, WIDTH - 1, HEIGHT - 1)) &&
           centre.r > centre.g + 60 && centre.r > centre.b + 60;
}

// The first frame report's line once it is whole, or nothing after the timeout; it follows a full
// report interval of frames.
std::string firstFrameReport(ViewerProcess& viewer) {
    if (!viewer.waitForOutput("\n" + FRAME_REPORT)) {
        return "";
    }
    for (int tries = 0; tries < 100; ++tries) {
        const std::string out = viewer.output();
        const size_t start = out.find("\n" + FRAME_REPORT) + 1;
        const size_t end = out.find('\n', start);
        if (end != std::string::npos) {
            return out.substr(start, end - start);
        }
        viewer.settle(10);
    }
    return "";
}

} // namespace

TEST(XWaylandEndToEnd, BothProgramsReportTheirCapabilitiesAndDrawTheTeapotOnTheGreyBackground) {
    XSession x;
    for (const char* program : PROGRAMS) {
        SCOPED_TRACE(program);
        ViewerProcess viewer(program);
        const Window window = x.waitForWindow(VIEWER_TITLE);
        ASSERT_NE(window, 0u) << viewer.transcript();
        ASSERT_TRUE(viewer.waitForOutput("reshape: 480x360\n"));
        const XSession::Geometry g = x.geometry(window);
        EXPECT_EQ(g.width, WIDTH);
        EXPECT_EQ(g.height, HEIGHT);

        // GLUT's teapot of size 1, 100 pixels a unit at the target plane, centred.
        const Picture picture = x.waitForPicture(window, showsTheTeapot);
        ASSERT_TRUE(showsTheTeapot(picture)) << viewer.transcript();
        const Box box = drawnBox(picture);
        EXPECT_NEAR(box.width(), 322, 12);
        EXPECT_NEAR(box.height(), 167, 8);
        EXPECT_NEAR((box.left + box.right) / 2, WIDTH / 2, 12);

        // Once a key sent after the first frame has echoed, all that the start printed is out.
        ASSERT_TRUE(sentKeyEchoes(x, viewer, window, "i", {}, "\nSin Info\n"));
        const std::vector<std::string> lines = viewer.outputLines();
        ASSERT_EQ(lines.size(), STARTUP_LINES + 1) << viewer.transcript();
        for (size_t i = 0; i < STARTUP_LINES; ++i) {
            EXPECT_EQ(lines[i].rfind(REPORT_PREFIXES[i], 0), 0u) << lines[i];
        }
        EXPECT_EQ(viewer.errors(), "");
        x.sendKey(window, "Escape");
        EXPECT_EQ(viewer.waitForExit(), 0) << viewer.transcript();
    }
}

// Letters, keys read with their modifiers, special keys, and the ways Escape ends or does not.
TEST(XWaylandEndToEnd, KeysReportAsOnAnyXServer) {
    struct Case {
        const char* key;
        std::vector<std::string> modifiers;
        const char* report;
    };
    const Case cases[] = {
        {"l", {}, "Lineas"},
        {"f", {}, "Sin Relleno"},
        {"c", {}, "BezierSurface"},
        {"c", {"Shift_L"}, "Teapot"},
        {"KP_Add", {}, "Nivel de detalle: 17"},
        {"minus", {}, "Nivel de detalle: 16"},
        {"Next", {}, "20fps"},
        {"Prior", {}, "50fps"},
        {"r", {"Shift_L"}, "Gira"},
        {"i", {}, "Sin Info"},
    };
    XSession x;
    ViewerProcess viewer(VISTAL_PROGRAM);
    const Window window = x.waitForWindow(VIEWER_TITLE);
    ASSERT_NE(window, 0u) << viewer.transcript();
    ASSERT_TRUE(viewer.waitForOutput("reshape: 480x360\n"));
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(sentKeyEchoes(x, viewer, window, c.key, c.modifiers,
                                  std::string("\n") + c.report + "\n"));
        expected.emplace_back(c.report);
    }

    // Escape with a modifier held is no way out, and prints nothing.
    x.sendKey(window, "Escape", {"Shift_L"});
    x.sendKey(window, "Escape", {"Control_L"});
    ASSERT_TRUE(sentKeyEchoes(x, viewer, window, "i", {}, "\nInfo\n"));
    expected.emplace_back("Info");
    const std::vector<std::string> lines = viewer.outputLines();
    ASSERT_GE(lines.size(), STARTUP_LINES);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + STARTUP_LINES, lines.end()), expected);

    x.sendKey(window, "Escape");
    EXPECT_EQ(viewer.waitForExit(), 0) << viewer.transcript();
    EXPECT_EQ(viewer.errors(), "");
}

// The wait between paced frames is the one piece that watches the X connection. With faces off the
// frames are empty, so that even a slow rasteriser keeps to the interval.
TEST(XWaylandEndToEnd, TheSpinIsPacedAtTheIntervalAsOnAnyXServer) {
    XSession x;
    ViewerProcess viewer(VISTAL_PROGRAM);
    const Window window = x.waitForWindow(VIEWER_TITLE);
    ASSERT_NE(window, 0u) << viewer.transcript();
    ASSERT_TRUE(viewer.waitForOutput("reshape: 480x360\n"));
    ASSERT_TRUE(sentKeyEchoes(x, viewer, window, "f", {}, "\nSin Relleno\n"));
    ASSERT_TRUE(sentKeyEchoes(x, viewer, window, "r", {}, "\nGira\n"));
    const std::string line = firstFrameReport(viewer);
    ASSERT_NE(line, "") << viewer.transcript();
    const double mean = std::stod(line.substr(FRAME_REPORT.size()));
    // A paced frame is never early; how late it may be depends on the machine's load, so the upper
    // bound only catches a wait that sleeps far past the time its frame is due.
    EXPECT_GE(mean, FRAME_INTERVAL_MS) << line;
    EXPECT_LT(mean, 1.5 * FRAME_INTERVAL_MS) << line;

    x.sendKey(window, "Escape");
    EXPECT_EQ(viewer.waitForExit(), 0) << viewer.transcript();
    EXPECT_EQ(viewer.errors(), "");
}
