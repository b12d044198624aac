// The colour-material edition's own menu entry, chosen with the real pointer.
#include "support/x_session.h"

#include <gtest/gtest.h>

namespace {

constexpr int MENU_ENTRIES = 22;
constexpr int MATERIAL_SWITCH_ENTRY = 9; // counted from 0

// Opens the menu with a right click in the window and left-clicks the middle of one entry.
bool chooseMenuEntry(XSession& x, Window viewerWindow, int entry) {
    x.moveTo(viewerWindow, 240, 180);
    x.click(3);
    const Window menu = x.waitForWindow("freeglut menu", 3000);
    if (menu == 0) {
        return false;
    }
    const XSession::Geometry g = x.geometry(menu);
    const int entryHeight = g.height / MENU_ENTRIES;
    x.moveTo(menu, g.width / 2, entryHeight * entry + entryHeight / 2);
    sleepMs(50);
    x.click(1);
    return true;
}

// The reshape line comes before the first frame: wait until the background shows.
bool waitForFirstFrame(XSession& x, Window window) {
    for (int i = 0; i < 250; ++i) {
        const WindowRgb corner = x.pixel(window, 5, 5);
        if (corner.r == 230 && corner.g == 230 && corner.b == 230) {
            return true;
        }
        sleepMs(20);
    }
    return false;
}

} // namespace

TEST(ColormatEndToEnd, MenuEntrySwitchesBetweenColourAndMaterial) {
    XSession x;
    ViewerProcess viewer(VISTAL_COLORMAT_PROGRAM);
    const Window window = x.waitForViewer();
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(viewer.waitForOutput("reshape: 480x360\n"));
    ASSERT_TRUE(waitForFirstFrame(x, window));
    const std::vector<unsigned char> materialLook = x.snapshot(window);

    ASSERT_TRUE(chooseMenuEntry(x, window, MATERIAL_SWITCH_ENTRY));
    ASSERT_TRUE(viewer.waitForOutput("\nColor\n"));
    sleepMs(100);
    EXPECT_GT(pixelsChanged(materialLook, x.snapshot(window)), 1000) << "the teapot changes colour";

    ASSERT_TRUE(chooseMenuEntry(x, window, MATERIAL_SWITCH_ENTRY));
    ASSERT_TRUE(viewer.waitForOutput("\nMaterial\n"));
    sleepMs(100);
    EXPECT_EQ(pixelsChanged(materialLook, x.snapshot(window)), 0) << "the start-up look is back";

    x.moveTo(window, 240, 180); // the keyboard focus follows the pointer
    sleepMs(50);
    x.key("m");
    EXPECT_TRUE(viewer.waitForOutput("Material\nColor\n")) << "the key acts as the entry";
    EXPECT_EQ(viewer.errors(), "");
}
