// The GL state the viewer sets outside its draws: at start-up, on the switches' keys and on a
// resize; and the frame's clear. The start-up and the keys set a switch's state alike.
#pragma once

#include <GL/gl.h>

// Filled faces lie slightly behind the line overlay drawn over them.
constexpr GLfloat POLYGON_OFFSET_FACTOR = 1.0f;
constexpr GLfloat POLYGON_OFFSET_UNITS = 1.0f;

struct ScissorBox {
    GLint x, y;
    GLsizei width, height;
};

// The scissor rectangle: the middle of the window, a quarter of it in from each side.
inline ScissorBox scissorBox(int windowWidth, int windowHeight) {
    return {windowWidth / 4, windowHeight / 4, windowWidth / 2, windowHeight / 2};
}

namespace recorded {

// Puts OpenGL into the start-up state that the viewer state describes: depth, offset, shading,
// smoothing, blending, faces, light 0 and the materials.
void setOpenGlDefaults();

// Each switch's GL state as the viewer state has it.
void applyAntialiasing();
void applyBlending();
void applyShadeModel();
void applyScissorTest(); // the rectangle too, for the window's size
void applyColorMaterial();

// The frame's first call: colour and depth cleared, within the scissor rectangle while it is on.
void clearFrame();

} // namespace recorded
using namespace recorded;
