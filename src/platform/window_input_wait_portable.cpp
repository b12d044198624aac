#include "platform/window_input_wait.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// The longest a key can wait to be handled: GLUT looks at the input between two sleeps.
constexpr int LONGEST_SLEEP_US = 2000;

} // namespace

// Without a way to wait on the window system, the wait sleeps in short steps and hands control
// back to GLUT after each, so that input is handled within one step.
bool waitForWindowInput(int timeoutUs) {
    const int sleepUs = std::min(timeoutUs, LONGEST_SLEEP_US);
    std::this_thread::sleep_for(std::chrono::microseconds(sleepUs));
    return sleepUs < timeoutUs;
}
