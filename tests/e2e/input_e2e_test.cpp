// Real X input on the real program: the ways out (Escape, Alt+F4, the menu's exit entry) and the
// keys that must not end it, the two drags, the pop-up menu's entries, the keys it holds back and
// the drag it ends, and the limits of the zoom and of the level of detail.
#include "support/gl_error_names.h"
#include "support/x_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int MENU_ENTRIES = 21;
constexpr int PERSPECTIVE_ENTRY = 0; // counted from 0, in menu order
constexpr int LINES_ENTRY = 6;       // in both programs
constexpr int PAGE_UP_ENTRY = 15;
constexpr int PAGE_DOWN_ENTRY = 16;
constexpr int EXIT_ENTRY = 20;
constexpr int WHEEL_UP = 4; // X's buttons for a wheel notch
constexpr int WHEEL_DOWN = 5;
constexpr int SLOW_FRAMES_TIMEOUT_MS = 10000;

struct Program {
    const char* path;
    int menuEntries;
    int detailLevel; // at start
};
const Program BOTH_PROGRAMS[] = {{VISTAL_PROGRAM, MENU_ENTRIES, 16},
                                 {VISTAL_COLORMAT_PROGRAM, MENU_ENTRIES + 1, 32}};

void turnWheel(XSession& x, int button, int notches) {
    for (int i = 0; i < notches; ++i) {
        x.button(button, true);
        x.button(button, false);
    }
}

bool namesAGlError(ViewerProcess& viewer) {
    const std::vector<std::string> lines = viewer.outputLines();
    return std::any_of(lines.begin(), lines.end(), namesGlError);
}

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
    const std::vector<unsigned char> start = x.waitForFirstFrame(window);
    ASSERT_TRUE(isDrawnFrame(start)) << viewer.transcript();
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

TEST(InputEndToEnd, HomeAfterADragTheWheelAndTheArrowsShowsTheStartPictureWithTheSwitchesKept) {
    XSession x;
    ViewerProcess viewer(VISTAL_PROGRAM);
    const Window window = startViewer(x, viewer);
    ASSERT_NE(window, 0u) << viewer.transcript();
    const std::vector<unsigned char> faces = x.waitForFirstFrame(window);
    ASSERT_TRUE(isDrawnFrame(faces)) << viewer.transcript();
    ASSERT_TRUE(keyEchoes(x, viewer, "l", "\nLineas\n"));
    x.waitForPicture(
        window, [&](const std::vector<unsigned char>& p) { return pixelsChanged(faces, p) > 500; });
    const std::vector<unsigned char> start = x.waitForStillPicture(window);
    ASSERT_GT(pixelsChanged(faces, start), 500) << "the lines are drawn";

    x.drag(window, 200, 160, 260, 180);
    x.click(4);
    x.key("Up");
    x.key("Right");
    ASSERT_TRUE(keyEchoes(x, viewer, "i", "\nSin Info\n"));
    const std::vector<unsigned char> moved =
        x.waitForPicture(window, [&](const std::vector<unsigned char>& p) {
            return pixelsChanged(start, p) > 5000;
        });
    ASSERT_GT(pixelsChanged(start, moved), 5000);

    x.key("Home");
    // On a loaded machine the sanitized softpipe build can take seconds over the frames that the
    // drag, the notch and the keys queued; a wrong view never matches, however long the wait.
    const std::vector<unsigned char> home = x.waitForPicture(
        window, [&](const std::vector<unsigned char>& p) { return pixelsChanged(start, p) == 0; },
        SLOW_FRAMES_TIMEOUT_MS);
    EXPECT_TRUE(samePicture(home, start, x.geometry(window).width));
    ASSERT_TRUE(keyEchoes(x, viewer, "i", "\nInfo\n"));
    EXPECT_EQ(viewer.outputLines().size(), STARTUP_LINES + 3) << "Home prints nothing";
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

// Escape is the reflex that closes a menu: while one is open no key acts, and the entry chosen
// still does. freeglut hands those keys to the window behind the menu.
TEST(InputEndToEnd, NoKeyActsWhileTheMenuIsOpenAndEscapeEndsTheProgramOnceItHasClosed) {
    XSession x;
    for (const Program& program : BOTH_PROGRAMS) {
        SCOPED_TRACE(program.path);
        ViewerProcess viewer(program.path);
        const Window window = startViewer(x, viewer);
        ASSERT_NE(window, 0u) << viewer.transcript();
        const Window menu = x.openMenu(window);
        ASSERT_NE(menu, 0u);
        // Beside the menu, which opened at the centre: the keys go to the viewer's window.
        x.moveTo(window, 40, 40);
        x.key("Escape");
        x.key("p");
        x.key("Prior");
        x.key("F4", {"Alt_L"});
        ASSERT_TRUE(viewer.running()) << "a key behind the menu ended the program";
        ASSERT_TRUE(x.pickMenuEntry(menu, LINES_ENTRY, program.menuEntries));
        ASSERT_TRUE(viewer.waitForOutput("reshape: 480x360\nLineas\n")) << "only the entry acted";
        x.moveTo(window, 240, 180); // the keyboard focus follows the pointer
        x.key("Escape");
        EXPECT_EQ(viewer.waitForExit(), 0) << viewer.transcript();
        EXPECT_EQ(viewer.errors(), "");
    }
}

// The release of a drag during which the menu opened goes to the menu, and the entry chosen lies
// outside the window: the viewer never sees the release. The opening ends the drag instead, so the
// spin comes back and the wheel zooms again.
TEST(InputEndToEnd, AMenuOpenedDuringADragEndsTheDrag) {
    XSession x;
    for (const Program& program : BOTH_PROGRAMS) {
        SCOPED_TRACE(program.path);
        ViewerProcess viewer(program.path);
        const Window window = startViewer(x, viewer);
        ASSERT_NE(window, 0u) << viewer.transcript();
        ASSERT_TRUE(keyEchoes(x, viewer, "r", "\nGira\n"));
        // Near the bottom right corner: the menu opens at the pointer, its entries beyond the
        // window.
        x.moveTo(window, 460, 340);
        x.button(1, true);
        x.moveTo(window, 465, 345);
        x.button(3, true);
        x.button(3, false);
        const Window menu = x.waitForWindow("freeglut menu", 3000);
        ASSERT_NE(menu, 0u);
        x.button(1, false);
        ASSERT_TRUE(x.pickMenuEntry(menu, LINES_ENTRY, program.menuEntries));
        ASSERT_TRUE(viewer.waitForOutput("\nGira\nLineas\n"));

        x.moveTo(window, 240, 180);
        const std::vector<unsigned char> lined = x.snapshot(window);
        const std::vector<unsigned char> turned =
            x.waitForPicture(window, [&](const std::vector<unsigned char>& p) {
                return pixelsChanged(lined, p) > 500;
            });
        EXPECT_GT(pixelsChanged(lined, turned), 500) << "the object spins again";
        ASSERT_TRUE(keyEchoes(x, viewer, "r", "\nNo Gira\n"));
        const std::vector<unsigned char> still = x.waitForStillPicture(window);
        const int area = countNonBackground(still);
        turnWheel(x, WHEEL_UP, 2);
        const std::vector<unsigned char> zoomed =
            x.waitForPicture(window, [&](const std::vector<unsigned char>& p) {
                return countNonBackground(p) > area * 3 / 2;
            });
        EXPECT_GT(countNonBackground(zoomed), area * 3 / 2) << "the wheel zooms again, of " << area;
        EXPECT_EQ(viewer.errors(), "");
    }
}

// Unlimited, 400 notches made the zoom infinite: the window stayed one colour, every frame named
// GL_INVALID_VALUE and no notch back brought the view back. Within the limits, 400 notches each
// way end at 1/100 of the start zoom, and 18 notches up from there (e^4.5 / 100) come back to
// 0.9 of it: the teapot shows with 0.81 of its start area.
TEST(InputEndToEnd, TheWheelStopsAtTheLimitsOfTheZoomAndTheViewComesBack) {
    XSession x;
    for (const Program& program : BOTH_PROGRAMS) {
        SCOPED_TRACE(program.path);
        ViewerProcess viewer(program.path);
        const Window window = startViewer(x, viewer);
        ASSERT_NE(window, 0u) << viewer.transcript();
        const int startArea = countNonBackground(x.waitForFirstFrame(window));
        ASSERT_GT(startArea, 10000);
        ASSERT_LT(startArea, 480 * 360 / 2);
        turnWheel(x, WHEEL_UP, 400);
        turnWheel(x, WHEEL_DOWN, 400);
        turnWheel(x, WHEEL_UP, 18);
        ASSERT_TRUE(keyEchoes(x, viewer, "i", "\nSin Info\n")) << "every notch handled";
        // The frame of the last notches may still be on its way after the echo, and a loaded
        // machine can show the one before it for longer than a still picture takes; a view that
        // did not come back never shows this area, however long the wait.
        const auto cameBack = [&](const std::vector<unsigned char>& p) {
            const int shown = countNonBackground(p);
            return shown > startArea * 0.7 && shown < startArea * 0.9;
        };
        const int area = countNonBackground(x.waitForPicture(window, cameBack));
        EXPECT_GT(area, startArea * 0.7) << "of " << startArea;
        EXPECT_LT(area, startArea * 0.9) << "of " << startArea;
        EXPECT_FALSE(namesAGlError(viewer)) << viewer.transcript();
        EXPECT_EQ(viewer.errors(), "");
    }
}

// A held + repeats about 30 times a second and each press draws a frame: above 40 the slowest
// frames come near that interval, and a held + would fall behind.
TEST(InputEndToEnd, ThePlusKeyStopsAtDetailLevelFortyAndStillReports) {
    XSession x;
    for (const Program& program : BOTH_PROGRAMS) {
        SCOPED_TRACE(program.path);
        ViewerProcess viewer(program.path);
        ASSERT_NE(startViewer(x, viewer), 0u) << viewer.transcript();
        constexpr int PRESSES = 26;
        for (int i = 0; i < PRESSES; ++i) {
            x.key("KP_Add");
        }
        // The minus key's report is the last of them all: the climb prints a 39 of its own.
        x.key("KP_Subtract");
        ASSERT_TRUE(viewer.waitForLineCount(STARTUP_LINES + PRESSES + 1));
        const std::vector<std::string> lines = viewer.outputLines();
        std::vector<std::string> expected;
        for (int i = 1; i <= PRESSES; ++i) {
            expected.push_back("Nivel de detalle: " +
                               std::to_string(std::min(program.detailLevel + i, 40)));
        }
        expected.push_back("Nivel de detalle: 39");
        EXPECT_EQ(std::vector<std::string>(lines.begin() + STARTUP_LINES, lines.end()), expected);
    }
}
