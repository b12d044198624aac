// The GL state the viewer sets outside its draws: at start-up, and the frame's clear. The
// switches' own state is set through their rows (core/switches.h), by the start-up and the keys
// alike.
#pragma once

#include <GL/gl.h>

// Filled faces lie slightly behind the line overlay drawn over them.
constexpr GLfloat POLYGON_OFFSET_FACTOR = 1.0f;
constexpr GLfloat POLYGON_OFFSET_UNITS = 1.0f;

namespace recorded {

// Puts OpenGL into the start-up state that the viewer state describes: depth, offset, smoothing
// hints, blending function, faces, light 0 and the materials, then every switch's state.
void setOpenGlDefaults();

// The frame's first call: colour and depth cleared, within the scissor rectangle while it is on.
void clearFrame();

} // namespace recorded
using namespace recorded;
