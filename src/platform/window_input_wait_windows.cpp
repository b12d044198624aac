#include "platform/window_input_wait.h"

#include <windows.h>

#include <timeapi.h>

namespace {

constexpr int US_PER_MS = 1000;
constexpr UINT TIMER_RESOLUTION_MS = 1;

// Windows ends sleeps and waits on the ticks of its system timer, 15.6 ms apart unless a program
// asks for finer ones: without this, a 20 ms frame would wait 31 ms. The request holds from the
// start of the program to its end, when the system drops it anyway.
struct FineTimerResolution {
    FineTimerResolution() { timeBeginPeriod(TIMER_RESOLUTION_MS); }
    ~FineTimerResolution() { timeEndPeriod(TIMER_RESOLUTION_MS); }
    FineTimerResolution(const FineTimerResolution&) = delete;
    FineTimerResolution& operator=(const FineTimerResolution&) = delete;
};

const FineTimerResolution fineTimerResolution;

} // namespace

// freeglut reads the window's input from the message queue of the thread that made the window,
// this one. MWMO_INPUTAVAILABLE ends the wait on messages already in the queue too, not only on
// those that arrive during it: GLUT may have looked at the queue without emptying it. The wait
// counts whole milliseconds, and a millisecond's wait may end a tick late, so the caller's last
// millisecond before a frame passes in yields of the processor instead: input that comes then
// waits for the frame, which is due within that millisecond.
bool waitForWindowInput(int timeoutUs) {
    if (timeoutUs < US_PER_MS) {
        SwitchToThread();
        return false;
    }
    const DWORD timeoutMs = DWORD(timeoutUs / US_PER_MS);
    const DWORD woken =
        MsgWaitForMultipleObjectsEx(0, nullptr, timeoutMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    return woken != WAIT_TIMEOUT;
}
