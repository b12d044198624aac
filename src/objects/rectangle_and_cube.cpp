// The rectangle in the z = 0 plane, and the unit cube assembled from six coloured rectangles.
#include "calls/recorded_gl.h"
#include "core/edition.h"
#include "core/viewer_state.h"
#include "objects/catalogue.h"
#include "objects/objects.h"

// The unit square, counter-clockwise seen from +z; drawRectangle maps it onto its corners.
const GLint UNIT_SQUARE[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

// Each face is placed from where the previous one left the matrix: the moves accumulate.
const CubeFace CUBE_FACES[CUBE_FACE_COUNT] = {
    {{0.0, 0.0, 0.5}, 0.0, {0.0, 0.0, 1.0}, {0.5f, 1.0f, 0.5f}},    // z = +0.5
    {{0.0, 0.0, -1.0}, 180.0, {0.0, 1.0, 0.0}, {0.0f, 0.5f, 0.0f}}, // z = -0.5
    {{0.0, -0.5, -0.5}, 90.0, {1.0, 0.0, 0.0}, {0.0f, 0.0f, 0.5f}}, // y = -0.5
    {{0.5, 0.0, -0.5}, 90.0, {0.0, 1.0, 0.0}, {0.5f, 0.0f, 0.0f}},  // x = -0.5
    {{0.5, 0.0, -0.5}, 90.0, {0.0, 1.0, 0.0}, {0.5f, 0.5f, 1.0f}},  // y = +0.5
    {{0.5, 0.0, -0.5}, 90.0, {0.0, 1.0, 0.0}, {1.0f, 0.5f, 0.5f}},  // x = +0.5
};

namespace recorded {

namespace {

void unitSquare(GLenum mode) {
    glBegin(mode);
    for (const GLint* vertex : UNIT_SQUARE) {
        glVertex3iv(vertex);
    }
    glEnd();
}

void moveToFace(const CubeFace& face) {
    glTranslated(face.translation[0], face.translation[1], face.translation[2]);
    glRotated(face.angle, face.axis[0], face.axis[1], face.axis[2]);
}

} // namespace

// No normal is given: the square is lit with the current normal, GL's default (0, 0, 1).
// Corners reversed in one axis mirror the square, so its front side then faces -z.
void drawRectangle(GLdouble x0, GLdouble y0, GLdouble x1, GLdouble y1, Passes passes) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glTranslated(x0, y0, 0.0);
    glScaled(x1 - x0, y1 - y0, 1.0);
    if (passes.faces) {
        unitSquare(GL_QUADS);
    }
    if (passes.lines) {
        glDisable(GL_LIGHTING);
        glColor4fv(LINE_COLOR);
        unitSquare(GL_LINE_LOOP);
    }
    glPopAttrib();
    glPopMatrix();
}

void drawUnitRectangle() {
    drawRectangle(-HALF_SIDE, -HALF_SIDE, HALF_SIDE, HALF_SIDE);
}

void drawCube() {
    drawCube(passesOfTheSwitches());
}

// Every face comes out counter-clockwise seen from outside, so culling removes its inner side.
// Unlit, each face shows its own colour; a lit cube takes the materials instead.
void drawCube(Passes passes) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glEnable(GL_CULL_FACE);
    if (!EDITION.litCube) {
        glDisable(GL_LIGHTING);
    }
    for (const CubeFace& face : CUBE_FACES) {
        moveToFace(face);
        glColor3fv(face.color);
        drawRectangle(-HALF_SIDE, -HALF_SIDE, HALF_SIDE, HALF_SIDE, passes);
    }
    glPopAttrib();
    glPopMatrix();
}

} // namespace recorded
