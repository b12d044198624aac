// Real X input on the real program: the ways out (Escape, Alt+F4, the menu's exit entry) and the
// keys that must not end it, the two drags, and the pop-up menu's entries.
#include "support/x_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace {

constexpr int MENU_ENTRIES = 21;
constexpr int MENU_BORDER = 2;       // freeglut's frame above and below the stacked entries
constexpr int PERSPECTIVE_ENTRY = 0; // counted from 0, in menu order
constexpr int PAGE_UP_ENTRY = 15;
constexpr int PAGE_DOWN_ENTRY = 16;
constexpr int EXIT_ENTRY = 20;
constexpr size_t STARTUP_LINES = 20; // the capability report and the first reshape

constexpr int CENTRE_X = 240;
constexpr int CENTRE_Y = 180;

// Waits for the window and the first reshape; the pointer is left in the window.
Window startViewer(XSession& x, ViewerProcess& viewer) {
    const Window window = x.waitForViewer();
    if (window == 0 || !viewer.waitForOutput("reshape: 480x360\n")) {
        return 0;
    }
    return window;
}

// X delivers a window's events in order: once the echo of `key` is on the console, everything
// sent before it has been handled.
bool keyEchoes(XSession& x, ViewerProcess& viewer, const std::string& key,
               const std::string& echo) {
    const size_t before = viewer.output().size();
    x.key(key);
    return viewer.waitForOutput(echo) && viewer.output().size() > before;
}

int countNonBackground(const std::vector<unsigned char>& image) {
    int count = 0;
    for (size_t i = 0; i < image.size(); i += 3) {
        count += (image[i] == 230 && image[i + 1] == 230 && image[i + 2] == 230) ? 0 : 1;
    }
    return count;
}

// Polls the window until the picture satisfies `done`; returns the last picture seen.
std::vector<unsigned char>
waitForPicture(XSession& x, Window window,
               const std::function<bool(const std::vector<unsigned char>&)>& done,
               int timeoutMs = 3000) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<unsigned char> picture = x.snapshot(window);
    while (!done(picture) &&
           std::chrono::steady_clock::now() - start < std::chrono::milliseconds(timeoutMs)) {
        sleepMs(20);
        picture = x.snapshot(window);
    }
    return picture;
}

// The menu opens at the pointer after a right press and release without moving.
Window openMenu(XSession& x, Window viewerWindow) {
    x.moveTo(viewerWindow, CENTRE_X, CENTRE_Y);
    sleepMs(30);
    x.click(3);
    return x.waitForWindow("freeglut menu", 3000);
}

int entryHeight(const XSession::Geometry& menu) {
    return (menu.height - 2 * MENU_BORDER) / MENU_ENTRIES;
}

// Left-clicks the middle of one entry of the open menu; the entries are stacked with equal height.
void pickEntry(XSession& x, Window menu, int entry, const std::vector<std::string>& held = {}) {
    const XSession::Geometry g = x.geometry(menu);
    const int height = entryHeight(g);
    x.moveTo(menu, g.width / 2, MENU_BORDER + height * entry + height / 2);
    sleepMs(50);
    x.pressKeys(held);
    x.click(1);
    x.releaseKeys(held);
}

bool chooseMenuEntry(XSession& x, Window viewerWindow, int entry,
                     const std::vector<std::string>& held = {}) {
    const Window menu = openMenu(x, viewerWindow);
    if (menu == 0) {
        return false;
    }
    pickEntry(x, menu, entry, held);
    return true;
}

} // namespace

TEST(InputEndToEnd, EscapeEndsWithStatusZeroAndPrintsNothingMore) {
    XSession x;
    ViewerProcess viewer(VISTAL_PROGRAM);
    ASSERT_NE(startViewer(x, viewer), 0u);
    x.key("Escape");
    EXPECT_EQ(viewer.waitForExit(), 0);
    EXPECT_EQ(viewer.outputLines().size(), STARTUP_LINES);
    EXPECT_EQ(viewer.errors(), "");
}

TEST(InputEndToEnd, EscapeWithAModifierAndF4WithoutAltAloneKeepItRunningAltF4EndsIt) {
    XSession x;
    ViewerProcess viewer(VISTAL_PROGRAM);
    ASSERT_NE(startViewer(x, viewer), 0u);
    x.key("Escape", {"Shift_L"});
    x.key("Escape", {"Control_L"});
    x.key("Escape", {"Alt_L"});
    x.key("F4");
    x.key("F4", {"Shift_L", "Alt_L"});
    ASSERT_TRUE(keyEchoes(x, viewer, "l", "\nLineas\n"));
    EXPECT_TRUE(viewer.running());
    EXPECT_EQ(viewer.outputLines().size(), STARTUP_LINES + 1) << "those keys print nothing";

    x.key("F4", {"Alt_L"});
    EXPECT_EQ(viewer.waitForExit(), 0);
    EXPECT_EQ(viewer.outputLines().size(), STARTUP_LINES + 1);
    EXPECT_EQ(viewer.errors(), "");
}

TEST(InputEndToEnd, LeftDragOrbitsAndShiftDragZoomsWithoutAWord) {
    XSession x;
    ViewerProcess viewer(VISTAL_PROGRAM);
    const Window window = startViewer(x, viewer);
    ASSERT_NE(window, 0u);
    const std::vector<unsigned char> start = waitForPicture(
        x, window, [](const std::vector<unsigned char>& p) { return countNonBackground(p) > 0; });
    ASSERT_GT(countNonBackground(start), 10000) << "the teapot is drawn";

    // 20 px down and 60 px right: the camera rises 40 degrees and the teapot turns 22.5.
    x.drag(window, 200, 160, 260, 180);
    const std::vector<unsigned char> orbited =
        waitForPicture(x, window, [&](const std::vector<unsigned char>& p) {
            return pixelsChanged(start, p) > 5000;
        });
    EXPECT_GT(pixelsChanged(start, orbited), 5000);
    sleepMs(100);
    const std::vector<unsigned char> settled = x.snapshot(window);

    // 50 px up with Shift: the zoom grows by e^0.5, the teapot's area by about e.
    x.pressKeys({"Shift_L"});
    x.drag(window, 240, 200, 240, 150);
    x.releaseKeys({"Shift_L"});
    const int before = countNonBackground(settled);
    const std::vector<unsigned char> zoomed =
        waitForPicture(x, window, [&](const std::vector<unsigned char>& p) {
            return countNonBackground(p) > before * 2;
        });
    EXPECT_GT(countNonBackground(zoomed), before * 2);

    ASSERT_TRUE(keyEchoes(x, viewer, "i", "\nSin Info\n"));
    EXPECT_EQ(viewer.outputLines().size(), STARTUP_LINES + 1) << "drags print nothing";
    EXPECT_EQ(viewer.errors(), "");
}

TEST(InputEndToEnd, MenuHasTwentyOneEntriesThatActAsTheirKeys) {
    XSession x;
    ViewerProcess viewer(VISTAL_PROGRAM);
    const Window window = startViewer(x, viewer);
    ASSERT_NE(window, 0u);
    const Window menu = openMenu(x, window);
    ASSERT_NE(menu, 0u);
    const XSession::Geometry g = x.geometry(menu);
    EXPECT_EQ((g.height - 2 * MENU_BORDER) % MENU_ENTRIES, 0) << "menu height " << g.height;
    EXPECT_GE(entryHeight(g), 20);
    EXPECT_LE(entryHeight(g), 30);
    pickEntry(x, menu, PERSPECTIVE_ENTRY);
    ASSERT_TRUE(viewer.waitForOutput("\nOrtogonal\n"));
    ASSERT_TRUE(chooseMenuEntry(x, window, PAGE_UP_ENTRY));
    ASSERT_TRUE(viewer.waitForOutput("\n100fps\n"));
    ASSERT_TRUE(chooseMenuEntry(x, window, PAGE_DOWN_ENTRY));
    ASSERT_TRUE(viewer.waitForOutput("\n100fps\n50fps\n"));
    ASSERT_TRUE(chooseMenuEntry(x, window, PAGE_DOWN_ENTRY));
    ASSERT_TRUE(viewer.waitForOutput("\n50fps\n20fps\n"));
    const std::vector<std::string> lines = viewer.outputLines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + STARTUP_LINES, lines.end()),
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
        ASSERT_NE(window, 0u);
        ASSERT_TRUE(chooseMenuEntry(x, window, EXIT_ENTRY, {modifier}));
        EXPECT_EQ(viewer.waitForExit(), 0);
        EXPECT_EQ(viewer.outputLines().size(), STARTUP_LINES);
        EXPECT_EQ(viewer.errors(), "");
    }
}
