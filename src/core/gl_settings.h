// Values the viewer hands OpenGL from more than one place, named once: the start-up and the keys
// set them, and the calls panel shows them.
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
