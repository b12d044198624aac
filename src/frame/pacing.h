// The idle callback, which paces the frames while something moves: it waits for each frame's due
// time, prints the mean interval every hundred frames and advances the automatic spin.
#pragma once

void onIdle();

// Registers onIdle as GLUT's idle callback, or clears it.
void setIdleCallback(bool registered);

// Registers onIdle exactly while something moves: the spin, or an object that animates itself.
void setIdleCallbackWhileSomethingMoves();

// The clock and the wait the pacing goes by; tests replace them, to check the pacing exactly on a
// fake clock without sleeping.
struct PacingClock {
    // Milliseconds since GLUT started.
    int (*readMs)();
    // Waits at most timeoutUs for the window's input and returns true if it stopped early (see
    // waitForWindowInput).
    bool (*waitForInputUs)(int timeoutUs);
};
extern PacingClock pacingClock;

// Back to the frame loop of a fresh process: no idle callback, the clock not started, no frame
// counted, GLUT's clock and the window's wait.
void resetFrameLoop();
