/*
 * Runs a viewer program as a child process and drives its window from outside through Xlib and
 * XTest. The child's standard output and error arrive through non-blocking pipes, which the waits
 * on the process drain as they poll. The X side finds windows by name, feeds them keys, pointer
 * motion and clicks, and reads their pixels back. XSync after the input only means that the server
 * has handled it; the program reacts later, so a test waits for a console line, a window or a
 * picture. The last helpers join both sides: note where the console stands, send a key, wait for
 * its echo.
 */
#include "support/x_session.h"

#include "support/poll_until.h"

#include <X11/Xlib.h>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <initializer_list>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Measured on the steady clock, so that setting the system time does not stretch or cut a wait.
int msSince(Clock::time_point start) {
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

bool readAvailable(int fd, std::string& into) {
    char buffer[4096];
    // One read takes at most 4096 bytes, so callers repeat it until it answers false: nothing
    // there at the moment, end of file, or an error.
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
        into.append(buffer, size_t(n));
        return true;
    }
    return false;
}

std::string windowName(Display* display, Window window) {
    char* name = nullptr;
    std::string result;
    // Xlib allocates the name, so it is copied and freed here. A window without a name gives the
    // empty string, not a failure.
    if (XFetchName(display, window, &name) && name != nullptr) {
        result = name;
        XFree(name);
    }
    return result;
}

// Searches the whole tree: a window manager, such as the one of XWayland's compositor or openbox,
// puts each top-level window into a frame of its own. A window named `other` does not count.
Window findViewable(Display* display, Window parent, const std::string& name, Window other) {
    Window root = 0, ignored = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // A window destroyed since its parent was listed makes the query fail; that branch then holds
    // no match and the search goes on with its siblings.
    if (!XQueryTree(display, parent, &root, &ignored, &children, &count)) {
        return 0;
    }
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes;
        // A window is viewable only when all its ancestors are mapped, so nothing below a window
        // that is not viewable needs a look.
        if (!XGetWindowAttributes(display, children[i], &attributes) ||
            attributes.map_state != IsViewable) {
            continue;
        }
        // A window with another name, or the excluded one, may still contain the one looked for,
        // so the search goes down into it.
        found = children[i] != other && windowName(display, children[i]) == name
                    ? children[i]
                    : findViewable(display, children[i], name, other);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

// Windows come and go while a search walks the tree (a window manager's, Wine's): one that is gone
// before it is asked about is simply not the one looked for. Every other error is Xlib's to report.
XErrorHandler defaultErrorHandler = nullptr;

// Xlib carries on when the handler returns: the call that met the vanished window then reports
// failure by its own result, which the search reads as no match.
int ignoreVanishedWindows(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow) {
        return 0;
    }
    return defaultErrorHandler(display, error);
}

} // namespace

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

ViewerProcess::ViewerProcess(const std::string& program) : ViewerProcess(program, {}) {}

ViewerProcess::ViewerProcess(const std::string& program,
                             const std::vector<std::string>& arguments) {
    // execv wants an array of mutable pointers closed by a null one, with the program itself as
    // the first argument. The strings belong to the caller and live until the fork has copied
    // them.
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    int out[2], err[2];
    // Both pipes must exist before the fork, so that parent and child each inherit the two ends.
    if (pipe(out) != 0 || pipe(err) != 0) {
        throw std::runtime_error("pipe failed");
    }
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        close(out[0]);
        close(err[0]);
        close(out[1]);
        close(err[1]);
        // execv returns only when it failed. _exit then leaves without running the exit handlers
        // or flushing the buffers copied from the test process, and waitForExit reports the 127,
        // as a shell does for a command it cannot find.
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // The parent keeps the reading ends only: with a writing end still open here, the pipes would
    // never reach end of file.
    close(out[1]);
    close(err[1]);
    outFd_ = out[0];
    errFd_ = err[0];
    // collect reads until nothing is left, which would hang on an empty pipe if the reads could
    // block.
    fcntl(outFd_, F_SETFL, O_NONBLOCK);
    fcntl(errFd_, F_SETFL, O_NONBLOCK);
}

ViewerProcess::~ViewerProcess() {
    // running also reaps a child that has ended, so the signal goes only to a process that still
    // holds this pid. The waitpid after it leaves no zombie behind.
    if (running()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(outFd_);
    close(errFd_);
}

void ViewerProcess::collect(int timeoutMs) {
    // Both streams are emptied together, so the program cannot stall on one full pipe while the
    // test watches the other. After closeConsole the first descriptor is -1, which poll passes
    // over.
    pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    if (poll(fds, 2, timeoutMs) > 0) {
        while (readAvailable(outFd_, out_)) {
        }
        while (readAvailable(errFd_, err_)) {
        }
    }
}

::testing::AssertionResult ViewerProcess::waitForOutput(const std::string& text, int timeoutMs) {
    // The search covers everything since the start, so a text printed before the call counts at
    // once. Between two questions, collect waits up to 20 ms for more.
    if (!pollUntil([&] { return out_.find(text) != std::string::npos; }, timeoutMs,
                   [&] { collect(20); })) {
        return ::testing::AssertionFailure()
               << "no \"" << text << "\" on the console within " << timeoutMs << " ms\n"
               << transcript();
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ViewerProcess::waitForLineCount(size_t count, int timeoutMs) {
    // A last line still without its line end counts as a line too, so the newest one may not be
    // complete yet.
    if (!pollUntil([&] { return outputLines().size() >= count; }, timeoutMs,
                   [&] { collect(20); })) {
        return ::testing::AssertionFailure()
               << "fewer than " << count << " console lines within " << timeoutMs << " ms\n"
               << transcript();
    }
    return ::testing::AssertionSuccess();
}

void ViewerProcess::settle(int ms) {
    const auto start = Clock::now();
    // collect returns early when output arrives, so the clock decides when the time is up, not the
    // number of rounds. The pipes stay drained meanwhile.
    while (msSince(start) < ms) {
        collect(10);
    }
}

std::string ViewerProcess::output() {
    // A timeout of 0 takes what is already in the pipes without waiting for more.
    collect(0);
    return out_;
}

std::vector<std::string> ViewerProcess::outputLines() {
    std::vector<std::string> lines;
    std::istringstream in(output());
    for (std::string line; std::getline(in, line);) {
        // A Windows console ends its lines in CR LF.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

std::string ViewerProcess::errors() {
    collect(0);
    return err_;
}

std::string ViewerProcess::transcript() {
    collect(0);
    return "console:\n" + out_ + "standard error:\n" + err_;
}

void ViewerProcess::closeConsole() {
    close(outFd_);
    // With -1 here, later polls skip the console and the destructor does not close a descriptor
    // number that may belong to something else by then. What was collected before stays in out_.
    outFd_ = -1;
}

std::optional<int> ViewerProcess::waitForExit(int timeoutMs) {
    const auto exited = [&] {
        int status = 0;
        // A child can be reaped only once, so the first answer is kept in status_ and later calls
        // do not ask the kernel again.
        if (!status_ && waitpid(pid_, &status, WNOHANG) == pid_) {
            // A death by signal is told apart as shells do it: SIGKILL, signal 9, gives 137.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return status_.has_value();
    };
    // The output is read during the wait, since a program blocked on a full pipe would never come
    // to its exit.
    pollUntil(exited, timeoutMs, [&] { collect(10); });
    // Picks up what the program wrote just before it ended. The result is empty when it is still
    // running at the timeout.
    collect(0);
    return status_;
}

bool ViewerProcess::running() {
    return !waitForExit(0).has_value();
}

XSession::XSession() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) {
        throw std::runtime_error("no X display");
    }
    XErrorHandler previous = XSetErrorHandler(ignoreVanishedWindows);
    // The handler is one per process. A second session gets ignoreVanishedWindows itself as the
    // previous handler; stored as the default, it would call itself without end on the first other
    // error.
    defaultErrorHandler = previous != ignoreVanishedWindows ? previous : defaultErrorHandler;
}

XSession::~XSession() {
    XCloseDisplay(display_);
}

Window XSession::waitForWindow(const std::string& name, int timeoutMs, Window other) {
    Window found = 0;
    // The question also stores its answer: any window but 0 counts as yes, and after a timeout
    // `found` is 0.
    pollUntil(
        [&] { return (found = findViewable(display_, DefaultRootWindow(display_), name, other)); },
        timeoutMs, 20);
    return found;
}

bool XSession::waitForNoWindow(const std::string& name, int timeoutMs) {
    return pollUntil(
        [&] { return findViewable(display_, DefaultRootWindow(display_), name, 0) == 0; },
        timeoutMs);
}

// moveTo returns once the server has moved the pointer, and with it the keyboard focus.
Window XSession::waitForViewer(int timeoutMs) {
    const Window w = waitForWindow(VIEWER_TITLE, timeoutMs);
    if (w != 0) {
        const Geometry g = geometry(w);
        moveTo(w, g.width / 2, g.height / 2);
    }
    return w;
}

namespace {

// A request to the window manager about a window: a client message of `type` to the root window.
void askWindowManager(Display* display, Window window, const char* type,
                      std::initializer_list<long> data) {
    // The message starts as zeros, so that items not given stay 0. A client message of format 32
    // has room for five longs, which `data` must not exceed.
    XEvent message = {};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, type, False);
    message.xclient.format = 32;
    std::copy(data.begin(), data.end(), message.xclient.data.l);
    // The two masks deliver the message to the client that manages the root's children, the window
    // manager. The XSync waits for the server only, not for the manager to act.
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XSync(display, False);
}

// The source of a request: a pager, whose requests the window manager does not second-guess.
constexpr long FROM_PAGER = 2;
// In a _NET_WM_STATE request, 1 adds the states named, 0 removes them and 2 toggles them.
constexpr long ADD_STATE = 1;
// How long a menu entry may take to show the highlight the pointer gives it.
constexpr int HIGHLIGHT_TIMEOUT_MS = 3000;

} // namespace

bool XSession::activate(Window window, int timeoutMs) {
    askWindowManager(display_, window, "_NET_ACTIVE_WINDOW", {FROM_PAGER, CurrentTime});
    // The focus may sit on the window or on one inside it.
    const auto focused = [&] {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display_, &focus, &revert);
        // Climbs from the focused window through its parents, and succeeds when it meets the
        // window asked for before the root.
        for (Window w = focus; w != 0 && w != DefaultRootWindow(display_);) {
            if (w == window) {
                return true;
            }
            Window root = 0, parent = 0;
            Window* children = nullptr;
            unsigned int count = 0;
            // The focus may also be PointerRoot, the value 1, which is no window: the query then
            // fails and the answer is no for this round.
            if (!XQueryTree(display_, w, &root, &parent, &children, &count)) {
                return false;
            }
            if (children != nullptr) {
                XFree(children);
            }
            w = parent;
        }
        return false;
    };
    return pollUntil(focused, timeoutMs);
}

XSession::Geometry XSession::geometry(Window window) {
    XWindowAttributes a;
    XGetWindowAttributes(display_, window, &a);
    int x = 0, y = 0;
    Window child = 0;
    // The attributes give the position within the parent, which may be a window manager's frame,
    // so the window's own corner is translated to root coordinates, which moveTo needs.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, a.width, a.height};
}

void XSession::pressKeys(const std::vector<std::string>& keysyms) {
    for (const std::string& name : keysyms) {
        // A keycode stands for the physical key, not the character: "p" and "P" give the same one,
        // so a capital needs a Shift key among the keys held.
        const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(name.c_str()));
        XTestFakeKeyEvent(display_, code, True, 0);
    }
    sync();
}

void XSession::releaseKeys(const std::vector<std::string>& keysyms) {
    // Released in the reverse order of pressing, as fingers usually leave a key combination.
    for (auto it = keysyms.rbegin(); it != keysyms.rend(); ++it) {
        const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(it->c_str()));
        XTestFakeKeyEvent(display_, code, False, 0);
    }
    sync();
}

void XSession::key(const std::string& keysym, const std::vector<std::string>& modifiers) {
    pressKeys(modifiers);
    pressKeys({keysym});
    releaseKeys({keysym});
    releaseKeys(modifiers);
}

void XSession::sendKeyEvent(Window window, const std::string& keysym, bool press,
                            unsigned int state) {
    // Unlike the XTest keys, which go wherever the focus is, this event is addressed to the window
    // itself and needs no focus. Fields not set below stay zero.
    XKeyEvent event{};
    event.type = press ? KeyPress : KeyRelease;
    event.display = display_;
    event.window = window;
    event.root = DefaultRootWindow(display_);
    event.time = CurrentTime;
    event.state = state;
    event.keycode = XKeysymToKeycode(display_, XStringToKeysym(keysym.c_str()));
    event.same_screen = True;
    // The event may still wait in Xlib's buffer after this call; sendKey flushes the whole
    // sequence with one sync.
    XSendEvent(display_, window, False, press ? KeyPressMask : KeyReleaseMask,
               reinterpret_cast<XEvent*>(&event));
}

// As the server would: each event carries the modifiers held before it, so a modifier's own
// press does not show itself and its release still does.
void XSession::sendKey(Window window, const std::string& keysym,
                       const std::vector<std::string>& modifiers) {
    // With Shift_L and Control_L on the usual masks 1 and 4, the modifier presses carry 0 and 1,
    // the key carries 5, and the releases, Control first, carry 5 and 1.
    unsigned int state = 0;
    for (const std::string& modifier : modifiers) {
        sendKeyEvent(window, modifier, true, state);
        state |= XkbKeysymToModifiers(display_, XStringToKeysym(modifier.c_str()));
    }
    sendKeyEvent(window, keysym, true, state);
    sendKeyEvent(window, keysym, false, state);
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) {
        sendKeyEvent(window, *it, false, state);
        state &= ~XkbKeysymToModifiers(display_, XStringToKeysym(it->c_str()));
    }
    sync();
}

void XSession::moveTo(Window window, int x, int y) {
    // XTest takes screen coordinates. The geometry is asked for on each call, because the window
    // may have moved since the last one.
    const Geometry g = geometry(window);
    XTestFakeMotionEvent(display_, DefaultScreen(display_), g.x + x, g.y + y, 0);
    sync();
}

void XSession::button(int button, bool press) {
    XTestFakeButtonEvent(display_, unsigned(button), press ? True : False, 0);
    sync();
}

// Every call returns once the server has handled its input (sync), and the program receives
// that input in the order sent: no pause between the steps is needed.
void XSession::click(int b) {
    button(b, true);
    button(b, false);
}

void XSession::drag(Window window, int x0, int y0, int x1, int y1, int steps) {
    moveTo(window, x0, y0);
    button(1, true);
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing makes the last step land exactly on the end point: from 10
        // to 20 in 4 steps the pointer visits 12, 15, 17 and 20.
        moveTo(window, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
    }
    button(1, false);
}

std::vector<unsigned char> XSession::snapshot(Window window) {
    const Geometry g = geometry(window);
    // The server requires the window to be viewable and to lie wholly on the screen; otherwise it
    // answers BadMatch, which the error handler passes on.
    XImage* image = XGetImage(display_, window, 0, 0, unsigned(g.width), unsigned(g.height),
                              AllPlanes, ZPixmap);
    std::vector<unsigned char> rgb;
    // An empty picture stands for a failed read.
    if (image == nullptr) {
        return rgb;
    }
    rgb.reserve(size_t(g.width) * g.height * 3);
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            // The pixel is read as 0xRRGGBB, which holds for a visual with 8 bits per channel and
            // red on top: 0x336699 gives 0x33, 0x66, 0x99. Rows run from the top.
            const unsigned long p = XGetPixel(image, x, y);
            rgb.push_back((p >> 16) & 0xff);
            rgb.push_back((p >> 8) & 0xff);
            rgb.push_back(p & 0xff);
        }
    }
    XDestroyImage(image);
    return rgb;
}

WindowRgb XSession::pixel(Window window, int x, int y) {
    XImage* image = XGetImage(display_, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        // No channel of a real pixel is negative, so a failed read cannot be taken for a colour.
        return {-1, -1, -1};
    }
    const unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
}

std::vector<unsigned char>
XSession::waitForPicture(Window window,
                         const std::function<bool(const std::vector<unsigned char>&)>& done,
                         int timeoutMs) {
    // Each snapshot is put to `done` exactly once, which lets the waits below keep the previous
    // picture inside their question. The last picture is returned even after a timeout, so the
    // caller must check it.
    std::vector<unsigned char> picture = snapshot(window);
    pollUntil([&] { return done(picture); }, timeoutMs,
              [&] {
                  sleepMs(20);
                  picture = snapshot(window);
              });
    return picture;
}

std::vector<unsigned char> XSession::waitForFirstFrame(Window window, int timeoutMs) {
    return waitForPicture(window, isDrawnFrame, timeoutMs);
}

bool XSession::standsStill(Window window, int forMs, int timeoutMs) {
    const auto start = Clock::now();
    std::vector<unsigned char> picture = snapshot(window);
    auto unchangedSince = Clock::now();
    // Any change restarts the quiet period, so `timeoutMs` has to exceed `forMs` for a yes to be
    // possible. A picture that changes and changes back between two snapshots goes unnoticed.
    while (msSince(start) < timeoutMs) {
        sleepMs(20);
        std::vector<unsigned char> next = snapshot(window);
        if (next != picture) {
            picture = std::move(next);
            unchangedSince = Clock::now();
        } else if (msSince(unchangedSince) >= forMs) {
            return true;
        }
    }
    return false;
}

std::vector<unsigned char> XSession::waitForStillPicture(Window window, int timeoutMs) {
    // Still means two snapshots in a row that are equal. The first pair is taken back to back,
    // later ones at least 20 ms apart; standsStill is the check over a longer time.
    std::vector<unsigned char> previous = snapshot(window);
    return waitForPicture(
        window,
        [&previous](const std::vector<unsigned char>& picture) {
            const bool still = picture == previous;
            previous = picture;
            return still;
        },
        timeoutMs);
}

std::vector<unsigned char>
XSession::waitForNewStillPicture(Window window, const std::vector<unsigned char>& before,
                                 int timeoutMs) {
    // Starting from `before` means the first snapshot can never pass: it either equals `before` or
    // differs from the previous one. It takes two equal pictures in a row that are both new.
    std::vector<unsigned char> previous = before;
    return waitForPicture(
        window,
        [&](const std::vector<unsigned char>& picture) {
            const bool still = picture == previous && picture != before;
            previous = picture;
            return still;
        },
        timeoutMs);
}

// A menu picked a moment ago may still be on the screen: a new one is opened once it is gone, so
// that the window found is the new one.
Window XSession::openMenu(Window viewerWindow) {
    // Returns 0 both when an old menu stays and when the new one does not appear, each after up to
    // 3 seconds.
    if (!waitForNoWindow(MENU_NAME, 3000)) {
        return 0;
    }
    const Geometry g = geometry(viewerWindow);
    moveTo(viewerWindow, g.width / 2, g.height / 2);
    click(3);
    return waitForWindow(MENU_NAME, 3000);
}

int XSession::menuEntryHeight(const Geometry& menu, int entryCount) {
    // The entries share the height between the top and bottom borders: 180 pixels for 10 entries
    // make 18 each. The count must not be 0.
    return (menu.height - 2 * MENU_BORDER) / entryCount;
}

// freeglut highlights the entry under the pointer once it has seen the pointer's motion over the
// menu, and a click picks the highlighted entry: the click waits for the highlight, white from
// the menu's border to the entry's text. A menu drawn for the first time may miss a motion that
// came before it was drawn, so the pointer moves by a pixel within the entry until it shows.
bool XSession::pickMenuEntry(Window menu, int entry, int entryCount,
                             const std::vector<std::string>& held) {
    const Geometry g = geometry(menu);
    const int height = menuEntryHeight(g, entryCount);
    // Entries count from 0 at the top: with a height of 18, the middle of entry 2 lies 36 + 9 = 45
    // pixels below the border.
    const int middle = MENU_BORDER + height * entry + height / 2;
    const auto highlighted = [&] {
        const WindowRgb c = pixel(menu, 2 * MENU_BORDER, middle);
        return c.r == 255 && c.g == 255 && c.b == 255;
    };
    // freeglut redraws the menu only when the entry under the pointer changes, and the redraw of
    // the first change can be lost while the menu's window is still coming up (seen with the
    // sanitizers' slower programs): each step comes to the entry from its neighbour.
    const int neighbour = entry > 0 ? entry - 1 : entry + 1;
    // Entry 0 is approached from entry 1, the others from the one above. Each round ends on the
    // wanted entry, so the next probe and the click find the pointer there.
    const auto wiggle = [&] {
        moveTo(menu, g.width / 2, MENU_BORDER + height * neighbour + height / 2);
        moveTo(menu, g.width / 2, middle);
        sleepMs(10);
    };
    if (!pollUntil(highlighted, HIGHLIGHT_TIMEOUT_MS, wiggle)) {
        return false;
    }
    // The modifiers go down only once the highlight shows and come up right after the click, so a
    // menu that fails leaves no key held.
    pressKeys(held);
    click(1);
    releaseKeys(held);
    return true;
}

bool XSession::chooseMenuEntry(Window viewerWindow, int entry, int entryCount,
                               const std::vector<std::string>& held) {
    const Window menu = openMenu(viewerWindow);
    return menu != 0 && pickMenuEntry(menu, entry, entryCount, held);
}

void XSession::resize(Window window, int width, int height) {
    // The window manager may adjust the size, and the program redraws only after its own event, so
    // returning from here does not mean that the new picture is there.
    XResizeWindow(display_, window, unsigned(width), unsigned(height));
    sync();
}

void XSession::maximise(Window window) {
    // Both directions go into one request, so that the window does not pass through a state
    // maximised in one direction only.
    askWindowManager(display_, window, "_NET_WM_STATE",
                     {ADD_STATE, long(XInternAtom(display_, "_NET_WM_STATE_MAXIMIZED_VERT", False)),
                      long(XInternAtom(display_, "_NET_WM_STATE_MAXIMIZED_HORZ", False)),
                      FROM_PAGER});
}

// _NET_WM_ICON holds one icon after another, each its width and height, then its pixels; Xlib
// hands 32-bit items over as longs.
std::vector<unsigned long> XSession::icon(Window window, int size) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> pixels;
    // The length is counted in 32-bit units, and LONG_MAX asks for the whole property. A window
    // without the property still gives Success, but with no data, hence the second test.
    if (XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_ICON", False), 0,
                           LONG_MAX, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) != Success ||
        data == nullptr) {
        return pixels;
    }
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    // Reads a size only when both of its items are there, and steps over icons of other sizes: a
    // 16 x 16 icon takes 2 + 256 items, so the next one starts at 258.
    for (unsigned long at = 0; format == 32 && at + 2 <= count;) {
        const unsigned long width = items[at], height = items[at + 1];
        const unsigned long end = at + 2 + width * height;
        // An icon that claims more pixels than the property holds ends the walk and leaves the
        // result empty.
        if (end > count) {
            break;
        }
        if (width == unsigned(size) && height == unsigned(size)) {
            // A 64-bit long may carry the item's sign along: the pixel is the low 32 bits.
            for (unsigned long i = at + 2; i < end; ++i) {
                pixels.push_back(items[i] & 0xffffffffUL);
            }
            break;
        }
        at = end;
    }
    XFree(data);
    return pixels;
}

void XSession::move(Window window, int x, int y) {
    XMoveWindow(display_, window, x, y);
    sync();
}

void XSession::destroy(Window window) {
    // The server removes the window outright; the program gets no WM_DELETE_WINDOW message that it
    // could answer first, as it may with a close button.
    XDestroyWindow(display_, window);
    sync();
}

void XSession::sync() {
    // Sends what Xlib has buffered and waits until the server has processed it. False keeps the
    // events already queued.
    XSync(display_, False);
}

int pixelsChanged(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    if (a.size() != b.size()) {
        // Pictures of different sizes cannot be matched pixel by pixel, so all pixels of the
        // larger one count: 300 and 600 bytes give 200.
        return int(std::max(a.size(), b.size()) / 3);
    }
    int changed = 0;
    for (size_t i = 0; i < a.size(); i += 3) {
        if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) {
            ++changed;
        }
    }
    return changed;
}

::testing::AssertionResult samePicture(const std::vector<unsigned char>& actual,
                                       const std::vector<unsigned char>& expected, int width) {
    // The positions below are divided by the width, so 0 is turned away here. Only byte counts are
    // compared: both pictures are taken to have this width.
    if (actual.size() != expected.size() || width <= 0) {
        return ::testing::AssertionFailure() << "pictures of " << actual.size() / 3 << " and "
                                             << expected.size() / 3 << " pixels";
    }
    const int pixels = int(actual.size() / 3);
    int differing = 0;
    // The box starts inside out, so the first differing pixel sets all four sides. With a width of
    // 640, pixel 650 is at x 10, y 1.
    int left = width, right = -1, top = pixels / width, bottom = -1, first = -1;
    for (int i = 0; i < pixels; ++i) {
        const size_t at = size_t(i) * 3;
        if (actual[at] == expected[at] && actual[at + 1] == expected[at + 1] &&
            actual[at + 2] == expected[at + 2]) {
            continue;
        }
        // The count before the increment is 0 only once, so `first` keeps the topmost differing
        // pixel, the leftmost in its row.
        first = differing++ == 0 ? i : first;
        left = std::min(left, i % width);
        right = std::max(right, i % width);
        top = std::min(top, i / width);
        bottom = std::max(bottom, i / width);
    }
    if (differing == 0) {
        return ::testing::AssertionSuccess();
    }
    const size_t at = size_t(first) * 3;
    return ::testing::AssertionFailure()
           << differing << " pixels differ, within x " << left << ".." << right << " and y " << top
           << ".." << bottom << " (from the top); the first at (" << first % width << ", "
           << first / width << ") is (" << int(actual[at]) << ", " << int(actual[at + 1]) << ", "
           << int(actual[at + 2]) << ") where (" << int(expected[at]) << ", "
           << int(expected[at + 1]) << ", " << int(expected[at + 2]) << ") was expected";
}

std::vector<std::string> linesAfterStart(ViewerProcess& viewer) {
    const std::vector<std::string> lines = viewer.outputLines();
    // With fewer lines than the start-up prints, the minimum keeps the range valid and the result
    // is empty.
    return {lines.begin() + long(std::min(lines.size(), STARTUP_LINES)), lines.end()};
}

Window startViewer(XSession& x, ViewerProcess& viewer, const std::string& reshape) {
    const Window window = x.waitForViewer();
    // The reshape line may have come out before the window was found; it still counts, since the
    // wait searches the whole output.
    if (window == 0 || !viewer.waitForOutput(reshape)) {
        return 0;
    }
    return window;
}

namespace {

// Runs `send`, then waits for `echo` among what the console prints from then on.
::testing::AssertionResult echoes(ViewerProcess& viewer, const std::function<void()>& send,
                                  const std::string& key, const std::string& echo, int timeoutMs) {
    // An echo that starts with an end of line may start on the last character already out.
    const size_t from = viewer.output().size();
    // With 100 characters out, the search starts at index 99. The test for 0 keeps the unsigned
    // subtraction from wrapping round when nothing has been printed.
    const size_t searchFrom = from > 0 ? from - 1 : 0;
    // Sent only after the position was noted: a quick echo would otherwise lie before it and be
    // missed.
    send();
    if (!pollUntil([&] { return viewer.output().find(echo, searchFrom) != std::string::npos; },
                   timeoutMs, [&] { viewer.settle(20); })) {
        return ::testing::AssertionFailure() << "no \"" << echo << "\" after the key " << key
                                             << " within " << timeoutMs << " ms\n"
                                             << viewer.transcript();
    }
    return ::testing::AssertionSuccess();
}

} // namespace

::testing::AssertionResult keyEchoes(XSession& x, ViewerProcess& viewer, const std::string& key,
                                     const std::string& echo, int timeoutMs) {
    // This key goes through XTest to whatever holds the focus, so the viewer must have it;
    // sentKeyEchoes addresses the window instead.
    return echoes(
        viewer, [&] { x.key(key); }, key, echo, timeoutMs);
}

::testing::AssertionResult sentKeyEchoes(XSession& x, ViewerProcess& viewer, Window window,
                                         const std::string& key,
                                         const std::vector<std::string>& modifiers,
                                         const std::string& echo, int timeoutMs) {
    return echoes(
        viewer, [&] { x.sendKey(window, key, modifiers); }, key, echo, timeoutMs);
}

WindowRgb pixelOf(const std::vector<unsigned char>& snapshot, int width, int x, int y) {
    // Three bytes per pixel, rows from the top: with a width of 640, the pixel at (10, 2) starts
    // at byte 3870. One past the end gives -1 in each channel.
    const size_t at = (size_t(y) * width + x) * 3;
    if (at + 2 >= snapshot.size()) {
        return {-1, -1, -1};
    }
    return {snapshot[at], snapshot[at + 1], snapshot[at + 2]};
}

bool isBackground(const WindowRgb& c) {
    return isBackgroundLevel(c.r, c.g, c.b);
}

bool isDrawnFrame(const std::vector<unsigned char>& snapshot) {
    // A drawn frame has background in its top-left pixel and something else elsewhere: a window
    // only cleared fails the second test, one not yet painted in the background colour the first.
    return snapshot.size() >= 3 && isBackground({snapshot[0], snapshot[1], snapshot[2]}) &&
           countNonBackground(snapshot) > 0;
}
