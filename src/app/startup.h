// Start-up: the window, the callbacks, the menu, the OpenGL defaults and the capability report.
#pragma once

#include <GL/gl.h>

void initViewer();

// Puts the program back as a fresh start leaves it, but for its window: the viewer state and
// every module's record, no idle or motion callback, the GL state and the view. For tests, which
// run many cases in one process.
void resetToStart();

GLint queryGlInt(GLenum pname);

// The nineteen lines that name the OpenGL and GLU implementation of the current context.
void printCapabilityReport();
