// What GLUT does not tell about the window, asked of the X server behind it.
#pragma once

// False once the window of the current GL context is gone: destroyed by another client, which
// GLUT reports only as the window being hidden. From then on, X errors about the window are
// ignored, so that the program can end quietly.
bool windowStillExists();
