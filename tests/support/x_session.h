// End-to-end tests: the built program as a process on the test's own X server, driven by real
// X input through XTest, its console read through pipes and its window read with XGetImage.
#pragma once

#include <gtest/gtest.h>

#include "core/window.h"
#include "support/background.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// An X window id, kept free of Xlib's macros so that this header mixes with gtest.
using Window = unsigned long;
struct _XDisplay;

struct WindowRgb {
    int r, g, b;
};

class ViewerProcess {
  public:
    explicit ViewerProcess(const std::string& program);
    // With command-line arguments after the program's name, such as GLUT's "-geometry", "640x480".
    ViewerProcess(const std::string& program, const std::vector<std::string>& arguments);
    ~ViewerProcess();
    ViewerProcess(const ViewerProcess&) = delete;
    ViewerProcess& operator=(const ViewerProcess&) = delete;

    // Waits until the console has shown `text` since the start; after the timeout, a failure
    // that shows what the program wrote.
    ::testing::AssertionResult waitForOutput(const std::string& text, int timeoutMs = 5000);
    // Waits until the console has shown `count` lines in all.
    ::testing::AssertionResult waitForLineCount(size_t count, int timeoutMs = 5000);
    // Collects output for a while, for checks that nothing more is printed.
    void settle(int ms);

    std::string output();
    std::vector<std::string> outputLines();
    std::string errors();
    // The console and the standard error so far, for failure messages.
    std::string transcript();

    // The exit status once the process has ended, or nothing while it still runs after the timeout.
    std::optional<int> waitForExit(int timeoutMs = 5000);
    // Closes the test's end of the console, as a reader that goes away does (`| head -3`): the
    // program's next write to it fails.
    void closeConsole();
    bool running();
    int pid() const { return pid_; }

  private:
    void collect(int timeoutMs);

    int pid_ = -1;
    int outFd_ = -1;
    int errFd_ = -1;
    std::string out_;
    std::string err_;
    std::optional<int> status_;
};

// The title of both programs' window.
constexpr const char* VIEWER_TITLE = WINDOW_TITLE;

// The test's connection to the X server: finds windows, sends input, reads pixels.
class XSession {
  public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // The top-level window with this name once it is viewable, or 0 after the timeout; with
    // `other`, a window of that name other than that one.
    Window waitForWindow(const std::string& name, int timeoutMs = 5000, Window other = 0);
    // True once no window of this name is viewable, false when one still is after the timeout.
    bool waitForNoWindow(const std::string& name, int timeoutMs = 5000);
    // The viewer's window; moves the pointer into it, since the keyboard focus follows the pointer.
    Window waitForViewer(int timeoutMs = 5000);

    // Asks the window manager to give the window the keyboard focus, and waits until it has it
    // (or a window inside it). Without a window manager the focus follows the pointer instead.
    bool activate(Window window, int timeoutMs = 3000);

    struct Geometry {
        int x, y, width, height;
    };
    Geometry geometry(Window window);

    // Keys by X keysym name ("Escape", "F4", "Up", "l"), modifiers by keysym ("Shift_L", "Alt_L").
    // Each returns once the server has the input, not once the program has handled it.
    void key(const std::string& keysym, const std::vector<std::string>& modifiers = {});
    void pressKeys(const std::vector<std::string>& keysyms);
    void releaseKeys(const std::vector<std::string>& keysyms);
    // The key's press and release, with `modifiers` held, sent to the window itself (XSendEvent)
    // rather than through the server's input devices: for XWayland on a compositor without an
    // input device, where XTest keys reach no window and XTest pointer motion crashes Xwayland.
    void sendKey(Window window, const std::string& keysym,
                 const std::vector<std::string>& modifiers = {});

    // Pointer positions are in the given window's coordinates (y grows downwards).
    void moveTo(Window window, int x, int y);
    void button(int button, bool press);
    void click(int button);
    void drag(Window window, int x0, int y0, int x1, int y1, int steps = 10);

    WindowRgb pixel(Window window, int x, int y);
    // The window's client area as RGB bytes, rows from the top.
    std::vector<unsigned char> snapshot(Window window);
    // Takes snapshots until one satisfies `done` or the timeout passes; returns the last.
    std::vector<unsigned char>
    waitForPicture(Window window,
                   const std::function<bool(const std::vector<unsigned char>&)>& done,
                   int timeoutMs = 3000);
    // Takes snapshots until the first frame shows (isDrawnFrame); returns the last.
    std::vector<unsigned char> waitForFirstFrame(Window window, int timeoutMs = 3000);
    // Takes snapshots until two in a row are alike, once nothing more is being drawn.
    std::vector<unsigned char> waitForStillPicture(Window window, int timeoutMs = 3000);
    // Takes snapshots until one differs from `before` and the next is alike: the frame that an
    // input asked for, once it is on the screen, where a program prints its report before it
    // draws. A still picture alone may be the frame before it. Returns the last.
    std::vector<unsigned char> waitForNewStillPicture(Window window,
                                                      const std::vector<unsigned char>& before,
                                                      int timeoutMs = 3000);
    // True once the picture has stayed the same for `forMs`, false when it kept changing until the
    // timeout: nothing turns it, whenever the last redraw came.
    bool standsStill(Window window, int forMs, int timeoutMs = 3000);

    // The pop-up menu: opened at the centre of the viewer's window by a right click, its entries
    // (counted from 0) chosen by a left click at their middle, with `held` keys down. Each says
    // whether the menu showed and the entry was highlighted for the click.
    static constexpr const char* MENU_NAME = "freeglut menu";
    Window openMenu(Window viewerWindow);
    bool pickMenuEntry(Window menu, int entry, int entryCount,
                       const std::vector<std::string>& held = {});
    bool chooseMenuEntry(Window viewerWindow, int entry, int entryCount,
                         const std::vector<std::string>& held = {});
    // The menu stacks its entries with equal height inside a frame of MENU_BORDER pixels above
    // and below them.
    static constexpr int MENU_BORDER = 2;
    static int menuEntryHeight(const Geometry& menu, int entryCount);

    void resize(Window window, int width, int height);
    // Asks the window manager to maximise the window, as the button on its title bar does.
    void maximise(Window window);
    // The window's icon of size × size pixels as the window manager is given it (_NET_WM_ICON):
    // ARGB, rows from the top; empty if it has none of that size.
    std::vector<unsigned long> icon(Window window, int size);
    void move(Window window, int x, int y);
    // Destroys the window from this connection, as another client may.
    void destroy(Window window);
    void sync();

  private:
    void sendKeyEvent(Window window, const std::string& keysym, bool press, unsigned int state);

    _XDisplay* display_;
};

// Number of differing RGB pixels between two snapshots of equal size.
int pixelsChanged(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b);
// Two snapshots of a window `width` pixels wide alike; a failure says how many pixels differ,
// the box they lie in and the first of them.
::testing::AssertionResult samePicture(const std::vector<unsigned char>& actual,
                                       const std::vector<unsigned char>& expected, int width);

// What a program prints before any input: the capability report and the first reshape.
constexpr size_t STARTUP_LINES = 20;
// The console lines printed after those.
std::vector<std::string> linesAfterStart(ViewerProcess& viewer);

// Waits for the viewer's window and its first reshape, `reshape` (a whole line); the pointer is
// left in the window. The window, or 0 when either did not come.
Window startViewer(XSession& x, ViewerProcess& viewer,
                   const std::string& reshape = "reshape: 480x360\n");

// X delivers a window's events in order: once the echo of `key` is on the console, everything
// sent before it has been handled, and all that it printed is out. That holds for an echo that
// nothing sent before prints as well: input is not paced, and the program may still be working
// through it.
::testing::AssertionResult keyEchoes(XSession& x, ViewerProcess& viewer, const std::string& key,
                                     const std::string& echo, int timeoutMs = 5000);

// The same for a key sent to the window with XSession::sendKey.
::testing::AssertionResult sentKeyEchoes(XSession& x, ViewerProcess& viewer, Window window,
                                         const std::string& key,
                                         const std::vector<std::string>& modifiers,
                                         const std::string& echo, int timeoutMs = 5000);

// A pixel of a snapshot of a window `width` pixels wide, (0, 0) at the top left.
WindowRgb pixelOf(const std::vector<unsigned char>& snapshot, int width, int x, int y);

// The viewer's background, (0.9, 0.9, 0.9) on screen.
constexpr WindowRgb BACKGROUND_RGB = {BACKGROUND_LEVEL, BACKGROUND_LEVEL, BACKGROUND_LEVEL};
bool isBackground(const WindowRgb& c);
// A frame is on the window: the background in the top-left corner and something else besides. A
// window not drawn yet is black, which counts as drawn to countNonBackground.
bool isDrawnFrame(const std::vector<unsigned char>& snapshot);

void sleepMs(int ms);
