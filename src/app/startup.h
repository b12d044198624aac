// Start-up: the window, the callbacks, the menu, the OpenGL defaults and the capability report.
#pragma once

#include <GL/gl.h>

void initViewer();

GLint queryGlInt(GLenum pname);

// The nineteen lines that name the OpenGL and GLU implementation of the current context.
void printCapabilityReport();
