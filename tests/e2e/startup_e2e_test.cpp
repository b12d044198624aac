// The real program on its own X server: its window, its console and its first frame.
#include "support/x_session.h"

#include <gtest/gtest.h>

TEST(StartupEndToEnd, OpensItsWindowReportsAndDrawsTheTeapot) {
    XSession x;
    ViewerProcess viewer(VISTAL_PROGRAM);
    const Window window = x.waitForViewer();
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(viewer.waitForOutput("reshape: 480x360\n"));
    const XSession::Geometry g = x.geometry(window);
    EXPECT_EQ(g.width, 480);
    EXPECT_EQ(g.height, 360);
    EXPECT_EQ(g.x, 50);
    EXPECT_EQ(g.y, 50);
    viewer.settle(300);
    const std::vector<std::string> lines = viewer.outputLines();
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0].rfind("Vendor:         ", 0), 0u);
    EXPECT_EQ(lines[6], "GL_DOUBLEBUFFER: 1");
    EXPECT_EQ(lines[19], "reshape: 480x360");
    EXPECT_EQ(viewer.errors(), "");
    // The lit teapot at the centre, the background in the corner.
    const WindowRgb corner = x.pixel(window, 5, 5);
    EXPECT_EQ(corner.r, 230);
    EXPECT_EQ(corner.g, 230);
    EXPECT_EQ(corner.b, 230);
    const WindowRgb centre = x.pixel(window, 240, 180);
    EXPECT_FALSE(centre.r == 230 && centre.g == 230 && centre.b == 230);
    EXPECT_TRUE(viewer.running());
}
