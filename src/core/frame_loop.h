// The display, idle, reshape and window-status callbacks that drive the frames.
#pragma once

#include <vector>

// One frame as the window shows it: RGB bytes, rows from the bottom as GL reads them.
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb; // empty when the window has no area
};

void renderFrame();
// Draws and shows a frame as renderFrame does, and returns its pixels.
FramePixels renderFrameAndRead();
// Draws and shows a frame as renderFrame does, its calls recorded whether the calls panel is on or
// not; false when the window cannot be drawn now.
bool renderRecordedFrame();
void onIdle();
void onReshape(int width, int height);
// Ends the program, with status 0, when the window has gone.
void onWindowStatus(int state);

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
