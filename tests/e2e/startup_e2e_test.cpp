// The real program on its own X server: its window, its console and its first frame.
#include "support/x_session.h"

#include <gtest/gtest.h>

TEST(StartupEndToEnd, OpensItsWindowReportsAndDrawsTheTeapot) {
    XSession x;
    ViewerProcess viewer(VISTAL_PROGRAM);
    const Window window = x.waitForViewer();
    ASSERT_NE(window, 0u) << viewer.transcript();
    ASSERT_TRUE(viewer.waitForOutput("reshape: 480x360\n"));
    const XSession::Geometry g = x.geometry(window);
    EXPECT_EQ(g.width, 480);
    EXPECT_EQ(g.height, 360);
    EXPECT_EQ(g.x, 50);
    EXPECT_EQ(g.y, 50);

    // The first frame follows the reshape line: the background in the corner, the lit teapot at
    // the centre.
    auto corner = [&](const std::vector<unsigned char>& p) { return pixelOf(p, g.width, 5, 5); };
    auto centre = [&](const std::vector<unsigned char>& p) {
        return pixelOf(p, g.width, 240, 180);
    };
    const std::vector<unsigned char> first =
        x.waitForPicture(window, [&](const std::vector<unsigned char>& p) {
            return isBackground(corner(p)) && !isBackground(centre(p));
        });
    EXPECT_TRUE(isBackground(corner(first))) << viewer.transcript();
    EXPECT_FALSE(isBackground(centre(first))) << viewer.transcript();

    // Once a key pressed after that frame has echoed, all that the frame printed is out.
    ASSERT_TRUE(keyEchoes(x, viewer, "i", "\nSin Info\n"));
    const std::vector<std::string> lines = viewer.outputLines();
    ASSERT_EQ(lines.size(), STARTUP_LINES + 1) << viewer.transcript();
    EXPECT_EQ(lines[0].rfind("Vendor:         ", 0), 0u);
    EXPECT_EQ(lines[6], "GL_DOUBLEBUFFER: 1");
    EXPECT_EQ(lines[19], "reshape: 480x360");
    EXPECT_EQ(viewer.errors(), "");
    EXPECT_TRUE(viewer.running());
}
