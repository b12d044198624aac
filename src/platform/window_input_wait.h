// Waiting for the window's next input with a time limit: the one thing the viewer needs from the
// window system under GLUT, which has no such wait. Each system has its own file in this folder,
// and the build compiles one of them (VISTAL_WINDOW_SYSTEM in CMakeLists.txt):
//   window_input_wait_x11.cpp       the X connection of the current GLX context
//   window_input_wait_windows.cpp   the thread's message queue
//   window_input_wait_portable.cpp  short sleeps, for any other system GLUT runs on
// No other file includes a window-system header.
#pragma once

// Waits at most timeoutUs microseconds for input to the window (a key, the mouse, an expose, a
// resize, a close). Returns true when it stopped early: input waits to be handled, or the wait
// cannot tell, in which case the caller simply looks again.
bool waitForWindowInput(int timeoutUs);
