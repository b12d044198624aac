// The colour-material edition's own menu entry, chosen with the real pointer.
#include "support/x_session.h"

#include <gtest/gtest.h>

namespace {

// One more than the other program's 21. It has to match the real menu, since an entry's height is
// worked out from the menu's height and this count.
constexpr int MENU_ENTRIES = 22;
constexpr int MATERIAL_SWITCH_ENTRY = 9; // counted from 0

} // namespace

TEST(ColormatEndToEnd, MenuEntrySwitchesBetweenColourAndMaterial) {
    XSession x;
    ViewerProcess viewer(VISTAL_COLORMAT_PROGRAM);
    const Window window = startViewer(x, viewer);
    ASSERT_NE(window, 0u) << viewer.transcript();
    const int width = x.geometry(window).width;
    // Taken before any switch: both later pictures are measured against this one.
    const std::vector<unsigned char> materialLook = x.waitForFirstFrame(window);
    ASSERT_TRUE(isDrawnFrame(materialLook)) << viewer.transcript();

    ASSERT_TRUE(x.chooseMenuEntry(window, MATERIAL_SWITCH_ENTRY, MENU_ENTRIES));
    ASSERT_TRUE(viewer.waitForOutput("\nColor\n"));
    // The word can reach the console before the new frame reaches the screen, so the picture is
    // polled for.
    const std::vector<unsigned char> colorLook =
        x.waitForPicture(window, [&](const std::vector<unsigned char>& p) {
            return pixelsChanged(materialLook, p) > 1000;
        });
    EXPECT_GT(pixelsChanged(materialLook, colorLook), 1000) << "the teapot changes colour";

    ASSERT_TRUE(x.chooseMenuEntry(window, MATERIAL_SWITCH_ENTRY, MENU_ENTRIES));
    ASSERT_TRUE(viewer.waitForOutput("\nMaterial\n"));
    // Equal byte for byte, where the first switch only needed over 1000 changed pixels.
    const std::vector<unsigned char> backAgain = x.waitForPicture(
        window, [&](const std::vector<unsigned char>& p) { return p == materialLook; });
    EXPECT_TRUE(samePicture(backAgain, materialLook, width)) << "the start-up look is back";

    x.moveTo(window, 240, 180); // the keyboard focus follows the pointer
    // The second choice left it on Material, so the next switch reports Color again.
    EXPECT_TRUE(keyEchoes(x, viewer, "m", "\nColor\n")) << "the key acts as the entry";
    EXPECT_EQ(viewer.errors(), "");
}
