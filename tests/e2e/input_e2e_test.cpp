// Real X input on the real program: the ways out (Escape, Alt+F4, the menu's exit entry) and the
// keys that must not end it, the two drags, and the pop-up menu's entries.
#include "support/x_session.h"

#include <gtest/gtest.h>

namespace {

constexpr int MENU_ENTRIES = 21;
constexpr int PERSPECTIVE_ENTRY = 0; // counted from 0, in menu order
constexpr int PAGE_UP_ENTRY = 15;
constexpr int PAGE_DOWN_ENTRY = 16;
constexpr int EXIT_ENTRY = 20;

} // namespace

TEST(InputEndToEnd, EscapeEndsWithStatusZeroAndPrintsNothingMore) {
    XSession x;
    ViewerProcess viewer(VISTAL_PROGRAM);
    ASSERT_NE(startViewer(x, viewer), 0u) << viewer.transcript();
    x.key("Escape");
    EXPECT_EQ(viewer.waitForExit(), 0) << viewer.transcript();
    EXPECT_EQ(viewer.outputLines().size(), STARTUP_LINES);
    EXPECT_EQ(viewer.errors(), "");
}

TEST(InputEndToEnd, EscapeWithAModifierAndF4WithoutAltAloneKeepItRunningAltF4EndsIt) {
    XSession x;
    ViewerProcess viewer(VISTAL_PROGRAM);
    ASSERT_NE(startViewer(x, viewer), 0u) << viewer.transcript();
    x.key("Escape", {"Shift_L"});
    x.key("Escape", {"Control_L"});
    x.key("Escape", {"Alt_L"});
    x.key("F4");
    x.key("F4", {"Shift_L", "Alt_L"});
    ASSERT_TRUE(keyEchoes(x, viewer, "l", "\nLineas\n"));
    EXPECT_TRUE(viewer.running());
    EXPECT_EQ(viewer.outputLines().size(), STARTUP_LINES + 1) << "those keys print nothing";

    x.key("F4", {"Alt_L"});
    EXPECT_EQ(viewer.waitForExit(), 0) << viewer.transcript();
    EXPECT_EQ(viewer.outputLines().size(), STARTUP_LINES + 1);
    EXPECT_EQ(viewer.errors(), "");
}

TEST(InputEndToEnd, LeftDragOrbitsAndShiftDragZoomsWithoutAWord) {
    XSession x;
    ViewerProcess viewer(VISTAL_PROGRAM);
    const Window window = startViewer(x, viewer);
    ASSERT_NE(window, 0u) << viewer.transcript();
    const std::vector<unsigned char> start = x.waitForPicture(
        window, [](const std::vector<unsigned char>& p) { return countNonBackground(p) > 0; });
    ASSERT_GT(countNonBackground(start), 10000) << "the teapot is drawn";

    // 20 px down and 60 px right: the camera rises 40 degrees and the teapot turns 22.5.
    x.drag(window, 200, 160, 260, 180);
    const std::vector<unsigned char> orbited =
        x.waitForPicture(window, [&](const std::vector<unsigned char>& p) {
            return pixelsChanged(start, p) > 5000;
        });
    EXPECT_GT(pixelsChanged(start, orbited), 5000);
    // The info key changes nothing on screen; once it has echoed, the drag is all drawn.
    ASSERT_TRUE(keyEchoes(x, viewer, "i", "\nSin Info\n"));
    const std::vector<unsigned char> settled = x.waitForStillPicture(window);

    // 50 px up with Shift: the zoom grows by e^0.5, the teapot's area by about e.
    x.pressKeys({"Shift_L"});
    x.drag(window, 240, 200, 240, 150);
    x.releaseKeys({"Shift_L"});
    const int before = countNonBackground(settled);
    const std::vector<unsigned char> zoomed =
        x.waitForPicture(window, [&](const std::vector<unsigned char>& p) {
            return countNonBackground(p) > before * 2;
        });
    EXPECT_GT(countNonBackground(zoomed), before * 2) << "of " << before;

    ASSERT_TRUE(keyEchoes(x, viewer, "i", "\nInfo\n"));
    EXPECT_EQ(viewer.outputLines().size(), STARTUP_LINES + 2) << "drags print nothing";
    EXPECT_EQ(viewer.errors(), "");
}

// Every entry against its key is checked in-process (MenuChoice); here the real pointer picks
// entries of the 21-entry menu, which must act as the keys do.
TEST(InputEndToEnd, MenuIsTwentyOneEntriesTallAndItsPerspectiveAndFrameRateEntriesActAsTheirKeys) {
    XSession x;
    ViewerProcess viewer(VISTAL_PROGRAM);
    const Window window = startViewer(x, viewer);
    ASSERT_NE(window, 0u) << viewer.transcript();
    const Window menu = x.openMenu(window);
    ASSERT_NE(menu, 0u);
    const XSession::Geometry g = x.geometry(menu);
    const int entryHeight = XSession::menuEntryHeight(g, MENU_ENTRIES);
    EXPECT_EQ(entryHeight * MENU_ENTRIES, g.height - 2 * XSession::MENU_BORDER)
        << "menu height " << g.height;
    EXPECT_GE(entryHeight, 20);
    EXPECT_LE(entryHeight, 30);
    ASSERT_TRUE(x.pickMenuEntry(menu, PERSPECTIVE_ENTRY, MENU_ENTRIES));
    ASSERT_TRUE(viewer.waitForOutput("\nOrtogonal\n"));
    ASSERT_TRUE(x.chooseMenuEntry(window, PAGE_UP_ENTRY, MENU_ENTRIES));
    ASSERT_TRUE(viewer.waitForOutput("\n100fps\n"));
    ASSERT_TRUE(x.chooseMenuEntry(window, PAGE_DOWN_ENTRY, MENU_ENTRIES));
    ASSERT_TRUE(viewer.waitForOutput("\n100fps\n50fps\n"));
    ASSERT_TRUE(x.chooseMenuEntry(window, PAGE_DOWN_ENTRY, MENU_ENTRIES));
    ASSERT_TRUE(viewer.waitForOutput("\n50fps\n20fps\n"));
    EXPECT_EQ(linesAfterStart(viewer),
              (std::vector<std::string>{"Ortogonal", "100fps", "50fps", "20fps"}));
    EXPECT_TRUE(viewer.running());
    EXPECT_EQ(viewer.errors(), "");
}

// One connection for all three runs: the X server resets when its last client leaves.
TEST(InputEndToEnd, MenuExitEndsTheProgramEvenWithAModifierHeld) {
    XSession x;
    for (const char* modifier : {"Shift_L", "Control_L", "Alt_L"}) {
        SCOPED_TRACE(modifier);
        ViewerProcess viewer(VISTAL_PROGRAM);
        const Window window = startViewer(x, viewer);
        ASSERT_NE(window, 0u) << viewer.transcript();
        ASSERT_TRUE(x.chooseMenuEntry(window, EXIT_ENTRY, MENU_ENTRIES, {modifier}));
        EXPECT_EQ(viewer.waitForExit(), 0) << viewer.transcript();
        EXPECT_EQ(viewer.outputLines().size(), STARTUP_LINES);
        EXPECT_EQ(viewer.errors(), "");
    }
}
