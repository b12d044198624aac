// The one bounded wait of the tests: ask whether something has happened until it has, or until
// the time is up. No test waits a fixed time for an event.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

// Asks `done` until it answers yes or `timeoutMs` have passed, running `between` after each no
// (a short wait, or the work that the wait does meanwhile); returns the last answer.
inline bool pollUntil(const std::function<bool()>& done, int timeoutMs,
                      const std::function<void()>& between) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        between();
    }
    return true;
}

// The same, sleeping `stepMs` between the questions.
inline bool pollUntil(const std::function<bool()>& done, int timeoutMs, int stepMs = 10) {
    return pollUntil(done, timeoutMs,
                     [=] { std::this_thread::sleep_for(std::chrono::milliseconds(stepMs)); });
}
