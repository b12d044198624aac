// Waiting for the window's next input with a time limit: the one piece of the frame loop that
// knows the windowing system under GLUT. A port to another one replaces this function alone.
#pragma once

// Waits at most timeoutUs microseconds for input to the window (a key, the mouse, an expose, a
// resize, a close). Returns true when it stopped early: input waits to be handled, or there is no
// connection to wait on, in which case the caller simply looks again.
bool waitForWindowInput(int timeoutUs);
