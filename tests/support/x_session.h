// End-to-end tests: the built program as a process on the test's own X server, driven by real
// X input through XTest, its console read through pipes and its window read with XGetImage.
#pragma once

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

    // Waits until the console has shown `text` since the start; false after the timeout.
    bool waitForOutput(const std::string& text, int timeoutMs = 5000);
    // Waits until the console has shown `count` lines in all.
    bool waitForLineCount(size_t count, int timeoutMs = 5000);
    // Collects output for a while, for checks that nothing more is printed.
    void settle(int ms);

    std::string output();
    std::vector<std::string> outputLines();
    std::string errors();

    // The exit status once the process has ended, or nothing while it still runs after the timeout.
    std::optional<int> waitForExit(int timeoutMs = 5000);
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

// The test's connection to the X server: finds windows, sends input, reads pixels.
class XSession {
  public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // The top-level window with this name once it is viewable, or 0 after the timeout.
    Window waitForWindow(const std::string& name, int timeoutMs = 5000);
    // The viewer's window; moves the pointer into it, since the keyboard focus follows the pointer.
    Window waitForViewer(int timeoutMs = 5000);
    bool windowGone(const std::string& name);

    struct Geometry {
        int x, y, width, height;
    };
    Geometry geometry(Window window);

    // Keys by X keysym name ("Escape", "F4", "Up", "l"), modifiers by keysym ("Shift_L", "Alt_L").
    void key(const std::string& keysym, const std::vector<std::string>& modifiers = {});
    void pressKeys(const std::vector<std::string>& keysyms);
    void releaseKeys(const std::vector<std::string>& keysyms);

    // Pointer positions are in the given window's coordinates (y grows downwards).
    void moveTo(Window window, int x, int y);
    void button(int button, bool press);
    void click(int button);
    void drag(Window window, int x0, int y0, int x1, int y1, int steps = 10);

    WindowRgb pixel(Window window, int x, int y);
    // Number of pixels in the window's client area that differ between two snapshots.
    std::vector<unsigned char> snapshot(Window window);

    void resize(Window window, int width, int height);
    void sync();

  private:
    _XDisplay* display_;
};

// Number of differing RGB pixels between two snapshots of equal size.
int pixelsChanged(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b);

void sleepMs(int ms);
