// What GLUT does not tell about the window: whether another client has destroyed it. Under X11,
// GLUT reports that only as the window being hidden, and every request on the window after it
// raises an X error, which by default ends the program with status 1; the X server is asked
// (window_destruction_x11.cpp). Elsewhere GLUT sees the window's end itself, and these do nothing
// (window_destruction_none.cpp). CMakeLists.txt chooses with the window system.
#pragma once

// From now on, X errors about the window of the current GL context are taken as a sign that it
// is gone, and are not reported; errors about anything else go on to the handler before (GLUT's,
// or Xlib's).
void watchForWindowDestruction();

// Asks the X server about the window, and waits for the answer: if the window is gone, the
// error says so before this returns.
void askWhetherWindowExists();

// True once an X error has named the window.
bool windowDestroyed();
