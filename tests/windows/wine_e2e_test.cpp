// The Windows programs under Wine, driven by real X input on an X server with a window manager
// (tests/windows/run_wine_tests.sh starts both): the start-up report, keys, the menu, the wheel,
// the window's size and its first resize, the usage and the window's icon, every catalogue
// entry's picture against the Linux program's, and the time the paced frames and a key take.
#include "support/png_reader.h"
#include "support/poll_until.h"
#include "support/x_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* WINE = "/usr/bin/wine";
constexpr int MENU_ENTRIES = 21;
constexpr int LINES_ENTRY = 6;                // "[l]_Lineas", counted from 0
constexpr int WINE_START_MS = 30'000;         // a first start may still be setting up the prefix
constexpr int PAGE_DOWNS_TO_5S_PER_FRAME = 7; // from 20 ms: 50, 100, 200, 500 ms, 1, 2, 5 s
constexpr size_t PACING_REPORTS = 4;          // the first, and three to judge the pacing by

std::string windowsProgram(const char* name) {
    const char* dir = std::getenv("VISTAL_WINDOWS_PROGRAMS");
    return std::string(dir != nullptr ? dir : "build-windows/programs") + "/" + name + ".exe";
}

// Starts a Windows program, or the Linux one, with GLUT's options.
struct Program {
    std::string path;
    std::vector<std::string> options;
};

std::vector<std::string> wineArguments(const Program& program) {
    std::vector<std::string> arguments = {program.path};
    arguments.insert(arguments.end(), program.options.begin(), program.options.end());
    return arguments;
}

// Waits for the window named by the program (with `other`, a window of that name other than
// that one), for its first reshape and for its first frame on the screen: Wine maps the window
// black before the program draws into it.
Window startedWindow(XSession& x, ViewerProcess& viewer, const std::string& reshape,
                     Window other = 0) {
    const Window window = other != 0 ? x.waitForWindow(VIEWER_TITLE, WINE_START_MS, other)
                                     : x.waitForViewer(WINE_START_MS);
    if (window == 0 || !viewer.waitForOutput(reshape, WINE_START_MS)) {
        return 0;
    }
    const auto drawn = [](const std::vector<unsigned char>& picture) {
        return size_t(countNonBackground(picture)) < picture.size() / 3;
    };
    if (!drawn(x.waitForPicture(window, drawn, WINE_START_MS))) {
        return 0;
    }
    return window;
}

std::vector<std::string> labels(const std::vector<std::string>& lines) {
    std::vector<std::string> result;
    for (const std::string& line : lines) {
        result.push_back(line.substr(0, line.find(':')));
    }
    return result;
}

// User and system time of a process in milliseconds, from /proc.
long cpuMs(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t afterName = text.rfind(')');
    if (afterName == std::string::npos) {
        return 0;
    }
    std::istringstream fields(text.substr(afterName + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        utime = i == 14 ? std::stol(field) : utime;
        stime = i == 15 ? std::stol(field) : stime;
    }
    return (utime + stime) * 1000 / sysconf(_SC_CLK_TCK);
}

// The wineserver of this test's prefix works for the program (its messages, its waits): its time
// counts as the program's.
int wineserverPid() {
    const char* prefix = std::getenv("WINEPREFIX");
    DIR* proc = opendir("/proc");
    int found = 0;
    while (dirent* entry = proc != nullptr ? readdir(proc) : nullptr) {
        const int pid = std::atoi(entry->d_name);
        std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
        std::string name;
        if (pid <= 0 || !std::getline(comm, name) || name.rfind("wineserver", 0) != 0) {
            continue;
        }
        std::ifstream environ("/proc/" + std::to_string(pid) + "/environ");
        std::string variables((std::istreambuf_iterator<char>(environ)),
                              std::istreambuf_iterator<char>());
        if (prefix != nullptr &&
            variables.find(std::string("WINEPREFIX=") + prefix) != std::string::npos) {
            found = pid;
        }
    }
    if (proc != nullptr) {
        closedir(proc);
    }
    return found;
}

::testing::AssertionResult keyPrintsALine(XSession& x, ViewerProcess& viewer, const char* key) {
    const size_t from = viewer.output().size();
    x.key(key);
    for (int waited = 0; viewer.output().find('\n', from) == std::string::npos; waited += 20) {
        if (waited > 5000) {
            return ::testing::AssertionFailure() << "nothing printed after " << key << "\n"
                                                 << viewer.transcript();
        }
        viewer.settle(20);
    }
    return ::testing::AssertionSuccess();
}

long programCpuMs(int pid, int server) {
    return cpuMs(pid) + (server > 0 ? cpuMs(server) : 0);
}

class WineProgram : public ::testing::Test {
  protected:
    XSession x;
};

} // namespace

// The same report as on Linux, line for line, with Mesa's GLU linked in; only the values of the
// GL context differ (see the README's list), and the lines end as the Windows console ends them.
TEST_F(WineProgram, StartupReportsTheCapabilitiesInOrderWithMesasGlu) {
    ViewerProcess linuxViewer(VISTAL_PROGRAM);
    ViewerProcess windows(WINE, wineArguments({windowsProgram("vistal"), {"-geometry", "+600+0"}}));
    ASSERT_TRUE(linuxViewer.waitForOutput("reshape: 480x360\n"));
    ASSERT_TRUE(windows.waitForOutput("reshape: 480x360\r\n", WINE_START_MS));
    EXPECT_EQ(labels(windows.outputLines()), labels(linuxViewer.outputLines()));
    EXPECT_NE(windows.output().find("\nGLU_Version:    1.3\r\n"), std::string::npos)
        << windows.transcript();
    const std::vector<std::string> lines = windows.outputLines();
    const std::vector<std::string> linuxLines = linuxViewer.outputLines();
    for (size_t i = 0; i < std::min(lines.size(), linuxLines.size()); ++i) {
        if (lines[i].rfind("GLU_", 0) == 0 || lines[i].rfind("Vendor:", 0) == 0 ||
            lines[i].rfind("Renderer:", 0) == 0) {
            EXPECT_EQ(lines[i], linuxLines[i]) << "line " << i + 1;
        }
    }
    const std::string out = windows.output();
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), std::count(out.begin(), out.end(), '\r'));
}

TEST_F(WineProgram, KeysReportAsOnLinuxAndEscapeEndsWithStatusZero) {
    ViewerProcess viewer(WINE, wineArguments({windowsProgram("vistal"), {}}));
    ASSERT_NE(startedWindow(x, viewer, "reshape: 480x360\r\n"), 0u) << viewer.transcript();
    struct KeyReport {
        const char* key;
        const char* report;
    };
    const KeyReport table[] = {
        {"l", "Lineas"},
        {"f", "Sin Relleno"},
        {"p", "Ortogonal"},
        {"a", "Antialiasing"},
        {"t", "Transparencia"},
        {"k", "Scissor"},
        {"j", "Luz fija en el espacio"},
        {"KP_Add", "Nivel de detalle: 17"},
        {"minus", "Nivel de detalle: 16"},
        {"c", "BezierSurface"},
        {"Prior", "100fps"},
        {"Next", "50fps"},
        {"i", "Sin Info"},
        {"i", "Info"},
        {"r", "Gira"},
        {"r", "No Gira"},
    };
    for (const KeyReport& entry : table) {
        EXPECT_TRUE(keyEchoes(x, viewer, entry.key, "\n" + std::string(entry.report) + "\r\n"))
            << entry.key;
    }
    x.key("Escape");
    EXPECT_EQ(viewer.waitForExit(10'000), 0) << viewer.transcript();
}

TEST_F(WineProgram, RightClickMenuEntryRunsItsCommand) {
    ViewerProcess viewer(WINE, wineArguments({windowsProgram("vistal"), {}}));
    const Window window = startedWindow(x, viewer, "reshape: 480x360\r\n");
    ASSERT_NE(window, 0u) << viewer.transcript();
    const Window menu = x.openMenu(window);
    ASSERT_NE(menu, 0u) << "no menu opened";
    // freeglut on Windows highlights the entry under the pointer in the system's highlight
    // colour, not in white as on X11: the click waits for the entry's margin to change colour.
    const XSession::Geometry g = x.geometry(menu);
    const int height = XSession::menuEntryHeight(g, MENU_ENTRIES);
    const int middle = XSession::MENU_BORDER + height * LINES_ENTRY + height / 2;
    const int margin = 2 * XSession::MENU_BORDER;
    const auto same = [](const WindowRgb& a, const WindowRgb& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    };
    WindowRgb unlit = x.pixel(menu, margin, middle);
    pollUntil([&] { return !same(unlit = x.pixel(menu, margin, middle), {0, 0, 0}); }, 3000, 20);
    int step = 0;
    const bool lit = pollUntil(
        [&] {
            const WindowRgb now = x.pixel(menu, margin, middle);
            return !same(now, unlit) && !same(now, {0, 0, 0});
        },
        3000,
        [&] {
            x.moveTo(menu, g.width / 2 + step++ % 2, middle);
            sleepMs(10);
        });
    ASSERT_TRUE(lit) << "the entry under the pointer was never highlighted";
    x.click(1);
    EXPECT_TRUE(viewer.waitForOutput("\nLineas\r\n")) << viewer.transcript();
}

namespace {

// A file beside the Windows programs, in the build (the read-me, the icon).
std::string besideThePrograms(const std::string& name) {
    const std::string program = windowsProgram("vistal");
    return program.substr(0, program.rfind('/') + 1) + name;
}

std::vector<std::string> fileLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// The usage's key lines: from "Keys:" up to the mouse's line.
std::vector<std::string> keyLines(const std::vector<std::string>& usage) {
    const auto keys = std::find(usage.begin(), usage.end(), "Keys:");
    const auto mouse = std::find_if(
        keys, usage.end(), [](const std::string& line) { return line.rfind("Mouse:", 0) == 0; });
    return keys == usage.end() ? std::vector<std::string>{}
                               : std::vector<std::string>(keys + 1, mouse);
}

// The image of size × size pixels in a Windows .ico file, ARGB rows from the top: 32-bit images
// are stored as a bitmap of rows from the bottom, BGRA, followed by a mask that alpha makes moot.
std::vector<unsigned long> icoImage(const std::string& path, int size) {
    std::ifstream in(path, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto byte = [&](size_t at) { return at < file.size() ? (unsigned char)file[at] : 0u; };
    const auto word = [&](size_t at) { return byte(at) | byte(at + 1) << 8; };
    const auto dword = [&](size_t at) { return word(at) | unsigned(word(at + 2)) << 16; };
    constexpr size_t DIRECTORY = 6, ENTRY = 16, BITMAP_HEADER = 40;
    std::vector<unsigned long> pixels;
    for (unsigned i = 0; i < word(4); ++i) {
        const size_t entry = DIRECTORY + ENTRY * i;
        if (byte(entry) != unsigned(size) || word(entry + 6) != 32) {
            continue;
        }
        const size_t rows = dword(entry + 12) + BITMAP_HEADER;
        for (int y = size - 1; y >= 0; --y) {
            for (int x = 0; x < size; ++x) {
                const size_t at = rows + (size_t(y) * size + x) * 4;
                pixels.push_back(static_cast<unsigned long>(byte(at + 3)) << 24 |
                                 byte(at + 2) << 16 | byte(at + 1) << 8 | byte(at));
            }
        }
    }
    return pixels;
}

} // namespace

// On Windows the usage names what holds there: no X display, no man page, the read-me beside
// the program instead; every line fits a console of 80 columns; and the read-me, a Windows
// user's only documentation, gives the usage's whole key table.
TEST_F(WineProgram, UsageSpeaksOfWindowsAndTheReadMeGivesItsKeys) {
    const std::vector<std::string> readMe = fileLines(besideThePrograms("README-Windows.txt"));
    ASSERT_FALSE(readMe.empty());
    for (const char* name : {"vistal", "vistal_colormat"}) {
        SCOPED_TRACE(name);
        ViewerProcess help(WINE, {windowsProgram(name), "--help"});
        ASSERT_EQ(help.waitForExit(WINE_START_MS), 0) << help.transcript();
        const std::vector<std::string> usage = help.outputLines();
        for (const std::string& line : usage) {
            EXPECT_LT(line.size(), 80u) << line;
            EXPECT_EQ(line.find("-display"), std::string::npos) << line;
            EXPECT_EQ(line.find("man "), std::string::npos) << line;
        }
        EXPECT_NE(std::find(usage.begin(), usage.end(),
                            "More: README-Windows.txt, in the program's folder"),
                  usage.end())
            << help.output();
        const std::vector<std::string> keys = keyLines(usage);
        ASSERT_GT(keys.size(), 20u) << help.output();
        // The read-me holds the key table whole, as one block, in the usage's order.
        auto at = std::find(readMe.begin(), readMe.end(), keys.front());
        for (const std::string& key : keys) {
            at = std::find(at, readMe.end(), key);
            EXPECT_NE(at, readMe.end()) << "the read-me lacks, or has out of order: " << key;
        }
    }
}

// The window, and with it the task bar, shows the project's icon, made from its SVG: Wine hands
// the window's icon to the window manager as it is in the program.
TEST_F(WineProgram, WindowShowsTheProjectsIcon) {
    const std::vector<unsigned long> expected = icoImage(besideThePrograms("vistal.ico"), 32);
    ASSERT_EQ(expected.size(), 32u * 32u) << "no 32-bit image of 32 pixels in vistal.ico";
    ViewerProcess viewer(WINE, wineArguments({windowsProgram("vistal"), {}}));
    const Window window = startedWindow(x, viewer, "reshape: 480x360\r\n");
    ASSERT_NE(window, 0u) << viewer.transcript();
    EXPECT_EQ(x.icon(window, 32), expected);
}

// Two notches down shrink the teapot; two up give back the very same picture.
TEST_F(WineProgram, WheelNotchesZoomBothWays) {
    ViewerProcess viewer(WINE, wineArguments({windowsProgram("vistal"), {}}));
    const Window window = startedWindow(x, viewer, "reshape: 480x360\r\n");
    ASSERT_NE(window, 0u) << viewer.transcript();
    const std::vector<unsigned char> start = x.waitForStillPicture(window);
    x.click(5);
    x.click(5);
    const std::vector<unsigned char> out = x.waitForPicture(
        window, [&](const auto& p) { return countNonBackground(p) < countNonBackground(start); });
    const double shrunk = double(countNonBackground(out)) / countNonBackground(start);
    // Two notches of e^(1/4) each: the teapot's area by about e^-1.
    EXPECT_NEAR(shrunk, std::exp(-1.0), 0.08);
    x.click(4);
    x.click(4);
    EXPECT_TRUE(samePicture(x.waitForPicture(window, [&](const auto& p) { return p == start; }),
                            start, x.geometry(window).width));
}

TEST_F(WineProgram, GeometryOptionAndF11AndBack) {
    ViewerProcess viewer(
        WINE, wineArguments({windowsProgram("vistal_colormat"), {"-geometry", "640x480"}}));
    ASSERT_NE(startedWindow(x, viewer, "reshape: 640x480\r\n"), 0u) << viewer.transcript();
    EXPECT_TRUE(keyEchoes(x, viewer, "F11", "\nreshape: 1280x1024\r\n"));
    EXPECT_TRUE(keyEchoes(x, viewer, "F11", "\nreshape: 640x480\r\n"));
}

// Ctrl+S writes the window into a PNG file in the current folder through the Windows file calls
// (created by the call alone, on the disk, renamed without replacing), and a second save in the
// same second takes the next number; no temporary file stays behind.
TEST_F(WineProgram, CtrlSSavesTheWindowAsShownAndASecondSaveANewFile) {
    std::string directory = std::filesystem::temp_directory_path() / "vistal-wine-XXXXXX";
    ASSERT_NE(mkdtemp(directory.data()), nullptr);
    ViewerProcess viewer("/bin/sh", {"-c", "cd \"$0\" && exec \"$1\" \"$2\"", directory, WINE,
                                     windowsProgram("vistal")});
    const Window window = startedWindow(x, viewer, "reshape: 480x360\r\n");
    ASSERT_NE(window, 0u) << viewer.transcript();
    const std::vector<unsigned char> shown = x.waitForStillPicture(window);
    x.key("s", {"Control_L"});
    x.key("s", {"Control_L"});
    ASSERT_TRUE(keyEchoes(x, viewer, "l", "\nLineas\r\n"));
    std::vector<std::string> names;
    for (const std::string& line : viewer.outputLines()) {
        if (line.rfind("Imagen: ", 0) == 0) {
            names.push_back(line.substr(std::string("Imagen: ").size()));
        }
    }
    ASSERT_EQ(names.size(), 2u) << viewer.transcript();
    EXPECT_EQ(names[0].rfind("vistal-Teapot-", 0), 0u) << names[0];
    const PngPicture saved = readPng(directory + "/" + names[0]);
    ASSERT_TRUE(saved.read) << saved.error;
    ASSERT_EQ(saved.width, 480);
    EXPECT_TRUE(samePicture(saved.rgb, shown, saved.width));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(filesIn(directory), names) << "no temporary file is left";
    x.key("Escape");
    viewer.waitForExit(10'000);
    std::filesystem::remove_all(directory);
}

// The frame's program that the Linux program's Ctrl+E writes builds for Windows with mingw-w64,
// against the static freeglut and GLU the Windows programs link, without a word from the
// compiler, and drawn under Wine it is the Linux program's picture.
TEST_F(WineProgram, TheFramesProgramBuildsForWindowsAndDrawsTheSamePicture) {
    const char* prefix = std::getenv("VISTAL_WINDOWS_PREFIX");
    ASSERT_NE(prefix, nullptr) << "run_wine_tests.sh names the Windows libraries' prefix";
    std::string directory = std::filesystem::temp_directory_path() / "vistal-wine-XXXXXX";
    ASSERT_NE(mkdtemp(directory.data()), nullptr);
    ViewerProcess linuxViewer(
        "/bin/sh", {"-c", "cd \"$0\" && exec \"$1\" -geometry +0+0", directory, VISTAL_PROGRAM});
    const Window linuxWindow = startedWindow(x, linuxViewer, "reshape: 480x360\n");
    ASSERT_NE(linuxWindow, 0u) << linuxViewer.transcript();
    const std::vector<unsigned char> shown = x.waitForStillPicture(linuxWindow);
    x.key("e", {"Control_L"});
    ASSERT_TRUE(linuxViewer.waitForOutput("Programa: "));
    ASSERT_TRUE(linuxViewer.waitForOutput(".c\n"));
    const std::string output = linuxViewer.output();
    const size_t name = output.find("Programa: ") + std::string("Programa: ").size();
    const std::string source =
        directory + "/" + output.substr(name, output.find('\n', name) - name);
    const std::string program = directory + "/frame.exe";
    const std::string log = directory + "/mingw.log";
    const std::string include = std::string(prefix) + "/include";
    const std::string lib = std::string(prefix) + "/lib";
    const std::string command = "x86_64-w64-mingw32-gcc-posix -std=c99 -Wall -Wextra -pedantic "
                                "-DFREEGLUT_STATIC -DBUILD_GLU32 -I" +
                                include + " -o " + program + " " + source + " -L" + lib +
                                " -static -lfreeglut_static -lGLU -lopengl32 -lgdi32 -lwinmm -lm"
                                " >" +
                                log + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream said(log);
    const std::string words((std::istreambuf_iterator<char>(said)),
                            std::istreambuf_iterator<char>());
    ASSERT_EQ(words, "") << "the compiler said so of " << source;
    ViewerProcess windows(WINE, wineArguments({program, {}}));
    const Window window = x.waitForWindow(VIEWER_TITLE, WINE_START_MS, linuxWindow);
    ASSERT_NE(window, 0u) << windows.transcript();
    const std::vector<unsigned char> drawn = x.waitForPicture(
        window, [&](const std::vector<unsigned char>& picture) { return picture == shown; },
        WINE_START_MS);
    EXPECT_TRUE(samePicture(drawn, shown, 480));
    std::filesystem::remove_all(directory);
}

// Every catalogue entry, with faces and with lines, and both overlays, against the Linux
// program's picture of the same state on the same llvmpipe. Wine's context has a 24-bit depth
// buffer where GLX has 32 bits, and the polygon offset of the lines and the depth test of nearly
// coincident surfaces may resolve a few pixels along edges differently: up to 0.5 % of the window
// may differ. (Here none does.) Anything larger is a different picture: flat against smooth
// shading changes 10 to 30 %.
struct Edition {
    const char* linuxProgram;
    const char* windowsName;
    int entries;
};

class WinePictures : public ::testing::TestWithParam<Edition> {};

constexpr double PIXEL_SHARE_TOLERANCE = 0.005;
// A program prints a key's line before it draws the key's frame: on two busy processors the
// frame came up to 70 ms after the line. The time-out only ends the wait for a frame that never
// comes.
constexpr int FRAME_TIMEOUT_MS = 10'000;

// A program's window and the picture it shows: the frame of the last key's state.
struct ShownWindow {
    Window window;
    ViewerProcess* viewer;
    std::vector<unsigned char> picture;
};

TEST_P(WinePictures, EveryEntryLooksAsOnLinux) {
    const Edition& edition = GetParam();
    XSession x;
    ViewerProcess linuxViewer(edition.linuxProgram, {"-geometry", "+0+0"});
    const Window linuxWindow = startedWindow(x, linuxViewer, "reshape: 480x360\n");
    ASSERT_NE(linuxWindow, 0u) << linuxViewer.transcript();
    ViewerProcess windows(
        WINE, wineArguments({windowsProgram(edition.windowsName), {"-geometry", "+600+0"}}));
    const Window windowsWindow = startedWindow(x, windows, "reshape: 480x360\r\n", linuxWindow);
    ASSERT_NE(windowsWindow, 0u) << windows.transcript();
    const int pixels = 480 * 360;

    ShownWindow shown[] = {{linuxWindow, &linuxViewer, x.waitForStillPicture(linuxWindow)},
                           {windowsWindow, &windows, x.waitForStillPicture(windowsWindow)}};
    // Each key prints a line (an entry's name, Lineas, Sin Lineas): once it is out, the key has
    // been handled, but its frame may still be to come. So after a key that changes the picture,
    // the picture kept is the first still one that differs from the picture before the key, and
    // the next key goes only once it is there: each picture compared is the frame of the state
    // the keys made, never a frame of the state before.
    auto both = [&](const char* key, bool changesPicture = true) {
        for (ShownWindow& program : shown) {
            x.moveTo(program.window, 240, 180);
            EXPECT_TRUE(x.activate(program.window));
            EXPECT_TRUE(keyPrintsALine(x, *program.viewer, key));
            if (changesPicture) {
                std::vector<unsigned char> next =
                    x.waitForNewStillPicture(program.window, program.picture, FRAME_TIMEOUT_MS);
                EXPECT_NE(next, program.picture) << "no new frame after " << key;
                program.picture = std::move(next);
            }
        }
    };
    int largest = 0;
    std::string largestAt = "nowhere";
    auto compare = [&](const std::string& what) {
        const std::vector<unsigned char>& expected = shown[0].picture;
        const std::vector<unsigned char>& actual = shown[1].picture;
        EXPECT_GT(countNonBackground(expected), 0) << what << ": the Linux window shows nothing";
        const int differing = pixelsChanged(actual, expected);
        EXPECT_LE(differing, int(pixels * PIXEL_SHARE_TOLERANCE))
            << what << ": " << differing << " pixels differ";
        if (differing > largest) {
            largest = differing;
            largestAt = what;
        }
    };
    // At 5 s per frame the animated entries hold still while both are looked at; the interval
    // shows nowhere in the picture.
    for (int i = 0; i < PAGE_DOWNS_TO_5S_PER_FRAME; ++i) {
        both("Next", false);
    }
    // The catalogue round with faces, then round again with lines: c always shows another
    // picture, where l need not (the curve and the filled colour cube draw no lines).
    for (const char* drawn : {"faces", "faces and lines"}) {
        for (int entry = 0; entry < edition.entries; ++entry) {
            compare("entry " + std::to_string(entry) + ", " + drawn);
            both("c");
        }
        both("l");
    }
    // Both overlays over the teapot: the frame after l and l again lays all but the l key's panel
    // over it from their texture, whose translucency comes from the window's alpha channel.
    for (const char* key : {"h", "g", "l", "l"}) {
        both(key);
    }
    compare("both overlays");
    std::cout << "Largest difference: " << largest << " pixels, at " << largestAt << "\n";
}

INSTANTIATE_TEST_SUITE_P(Editions, WinePictures,
                         ::testing::Values(Edition{VISTAL_PROGRAM, "vistal", 13},
                                           Edition{VISTAL_COLORMAT_PROGRAM, "vistal_colormat", 12}),
                         [](const ::testing::TestParamInfo<Edition>& info) {
                             return std::string(info.param.windowsName);
                         });

namespace {

// What a student may do first with the window: resize it once, or maximise it.
struct FirstResize {
    const char* name;
    void (*act)(XSession& x, Window window);
};

const FirstResize FIRST_RESIZES[] = {
    {"resized once", [](XSession& x, Window window) { x.resize(window, 800, 600); }},
    {"maximised", [](XSession& x, Window window) { x.maximise(window); }},
};

// The size, as WxH, that the reshape after the first one reports; empty if none came.
std::string sizeAfterFirstReshape(ViewerProcess& viewer) {
    for (int waited = 0; waited <= 10'000; waited += 20) {
        std::vector<std::string> reshapes;
        for (const std::string& line : viewer.outputLines()) {
            if (line.rfind("reshape: ", 0) == 0) {
                reshapes.push_back(line.substr(std::string("reshape: ").size()));
            }
        }
        if (reshapes.size() > 1) {
            return reshapes[1];
        }
        viewer.settle(20);
    }
    return "";
}

} // namespace

// The first frame after the first resize is drawn at the new size at once, as on Linux: a window
// resized or maximised before anything else redraws it shows the same picture as a Linux window
// of that size. (freeglut on Windows makes the context current again after the first frame, and
// Mesa's software GL then drew the next frame at the old size, which stayed until a key.)
TEST_F(WineProgram, FirstResizeOrMaximiseIsDrawnAtTheNewSize) {
    for (const FirstResize& resize : FIRST_RESIZES) {
        SCOPED_TRACE(resize.name);
        // The Linux program's picture after the same resize, once a key has been handled after it
        // (and so the frames of the resize before it).
        std::string size;
        std::vector<unsigned char> expected;
        {
            ViewerProcess linuxViewer(VISTAL_PROGRAM);
            const Window window = startedWindow(x, linuxViewer, "reshape: 480x360\n");
            ASSERT_NE(window, 0u) << linuxViewer.transcript();
            resize.act(x, window);
            size = sizeAfterFirstReshape(linuxViewer);
            ASSERT_FALSE(size.empty()) << linuxViewer.transcript();
            ASSERT_TRUE(x.activate(window));
            ASSERT_TRUE(keyEchoes(x, linuxViewer, "i", "\nSin Info\n"));
            ASSERT_TRUE(keyEchoes(x, linuxViewer, "i", "\nInfo\n"));
            expected = x.waitForStillPicture(window);
        }
        ASSERT_TRUE(x.waitForNoWindow(VIEWER_TITLE));
        {
            ViewerProcess windows(WINE, wineArguments({windowsProgram("vistal"), {}}));
            const Window window = startedWindow(x, windows, "reshape: 480x360\r\n");
            ASSERT_NE(window, 0u) << windows.transcript();
            // The window first takes the focus, as a student's does: the frame drawn when it
            // comes would otherwise follow the resize and draw it.
            ASSERT_TRUE(x.activate(window));
            x.waitForStillPicture(window);
            resize.act(x, window);
            ASSERT_TRUE(windows.waitForOutput("\nreshape: " + size + "\r\n", WINE_START_MS));
            // Without a frame at the new size the window would keep what it shows until a key.
            const int tolerance = int(double(expected.size() / 3) * PIXEL_SHARE_TOLERANCE);
            const std::vector<unsigned char> shown = x.waitForPicture(
                window, [&](const auto& p) { return pixelsChanged(p, expected) <= tolerance; },
                10'000);
            EXPECT_LE(pixelsChanged(shown, expected), tolerance) << "at " << size;
        }
        ASSERT_TRUE(x.waitForNoWindow(VIEWER_TITLE));
    }
}

// The paced frames keep their interval; at 5 s per frame the spin costs almost nothing, and a
// key waits for no frame.
TEST_F(WineProgram, PacingIdleCostAndKeyLatency) {
    ViewerProcess viewer(WINE, wineArguments({windowsProgram("vistal"), {}}));
    ASSERT_NE(startedWindow(x, viewer, "reshape: 480x360\r\n"), 0u) << viewer.transcript();
    const int server = wineserverPid();
    ASSERT_TRUE(keyEchoes(x, viewer, "r", "\nGira\r\n"));
    // The first frames of the spin are slower while llvmpipe compiles what they draw, more so on
    // few processors, so the first report is left out. A busy machine can only make a frame late,
    // never early: no report may be short of 20 ms, and one of the later ones must be within
    // 0.1 ms of it.
    const long pacedCpuBefore = programCpuMs(viewer.pid(), server);
    const auto pacedStart = std::chrono::steady_clock::now();
    std::vector<double> reports;
    for (size_t searchFrom = 0, waitedMs = 0; reports.size() < PACING_REPORTS;) {
        ASSERT_LT(waitedMs, 15'000u) << "fewer than " << PACING_REPORTS << " reports\n"
                                     << viewer.transcript();
        const std::string out = viewer.output();
        const size_t at = out.find("<ms/frame>= ", searchFrom);
        const size_t end = at == std::string::npos ? at : out.find("\r\n", at);
        if (end == std::string::npos) {
            viewer.settle(20);
            waitedMs += 20;
            continue;
        }
        reports.push_back(std::stod(out.substr(at + 12, end - at - 12)));
        searchFrom = end;
    }
    const long pacedCpu = programCpuMs(viewer.pid(), server) - pacedCpuBefore;
    const auto pacedMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - pacedStart)
                             .count();
    const double msPerFrame = *std::min_element(reports.begin() + 1, reports.end());
    EXPECT_NEAR(msPerFrame, 20.0, 0.1) << "the reports: " << ::testing::PrintToString(reports);
    EXPECT_GE(*std::min_element(reports.begin(), reports.end()), 20.0 - 0.1)
        << "the reports: " << ::testing::PrintToString(reports);

    for (int i = 0; i < PAGE_DOWNS_TO_5S_PER_FRAME; ++i) {
        x.key("Next");
    }
    ASSERT_TRUE(viewer.waitForOutput("\n5s/frame)\r\n")) << viewer.transcript();
    sleepMs(1000);
    const long cpuBefore = programCpuMs(viewer.pid(), server);
    const int measureMs = 10'000;
    viewer.settle(measureMs);
    const long cpuUsed = programCpuMs(viewer.pid(), server) - cpuBefore;
    EXPECT_LT(double(cpuUsed) / measureMs, 0.05) << cpuUsed << " ms of processor time in 10 s";

    std::vector<int> latencies;
    for (const char* report : {"Sin Info", "Info", "Sin Info", "Info", "Sin Info"}) {
        const size_t from = viewer.output().size();
        const auto start = std::chrono::steady_clock::now();
        x.pressKeys({"i"});
        x.releaseKeys({"i"});
        while (viewer.output().find(std::string(report) + "\r\n", from) == std::string::npos &&
               std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
            viewer.settle(1);
        }
        latencies.push_back(int(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - start)
                                    .count()));
    }
    std::sort(latencies.begin(), latencies.end());
    EXPECT_LT(latencies[latencies.size() / 2], 50) << "median of " << latencies.size() << " keys";
    std::cout << "Paced at 20 ms, spinning: " << ::testing::PrintToString(reports) << " ms/frame, "
              << pacedCpu * 1000 / pacedMs
              << " ms of processor time per s; at 5 s/frame: " << cpuUsed / 10.0
              << " ms per s; a key at 5 s/frame: " << latencies[latencies.size() / 2]
              << " ms (median)" << (server > 0 ? "; wineserver included\n" : "\n");
}
