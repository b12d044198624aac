// Start-up: the window, the callbacks, the menu, the OpenGL defaults and the capability report.
#pragma once

#include <GL/gl.h>

void initViewer();

// Puts OpenGL into the start-up state that the viewer state describes: depth, offset, shading,
// smoothing, blending, faces, light 0 and the materials.
void setOpenGlDefaults();
GLint queryGlInt(GLenum pname);

// The nineteen lines that name the OpenGL and GLU implementation of the current context.
void printCapabilityReport();
