// The idle callback, which paces the frames while something moves: it waits for each frame's due
// time, prints the mean interval every hundred frames and advances the automatic spin.
#pragma once

void onIdle();

// Registers onIdle as GLUT's idle callback, or clears it.
void setIdleCallback(bool registered);

// Registers onIdle exactly while something moves: the spin, or an object that animates itself.
void setIdleCallbackWhileSomethingMoves();

// Milliseconds since GLUT started; replaceable so that pacing can be checked exactly.
extern int (*readClockMs)();

// Waits at most timeoutUs for the window's input and returns true if it stopped early (see
// waitForWindowInput); replaceable so that pacing can be checked on a fake clock without sleeping.
extern bool (*waitForInputUs)(int timeoutUs);

// Back to the frame loop of a fresh process: no idle callback, the clock not started, no frame
// counted. For tests that run many cases in one process.
void resetFrameLoop();
