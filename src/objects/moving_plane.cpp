// A square plane with its normal, turned by the camera and the spin like every object, against a
// reference frame that never moves: three axes and a small cube seen from one fixed viewpoint.
// With lines on and faces off it removes hidden lines by drawing itself twice.
#include "calls/recorded_gl.h"
#include "core/edition.h"
#include "core/viewer_state.h"
#include "objects/catalogue.h"
#include "objects/objects.h"

const GLfloat PLANE_COLOR[4] = {0.75f, 0.75f, 0.6f, 0.5f};

namespace recorded {

namespace {

struct ColoredVertex {
    GLfloat position[3];
    GLfloat color[3];
};

// Each axis runs from a light colour at its negative end to a dark one at its positive end.
const ColoredVertex REFERENCE_AXES[3][2] = {
    {{{-1.5f, 0.0f, 0.0f}, {0.5f, 1.0f, 1.0f}}, {{1.5f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.5f}}},
    {{{0.0f, -1.5f, 0.0f}, {1.0f, 1.0f, 0.5f}}, {{0.0f, 1.5f, 0.0f}, {0.5f, 0.5f, 0.0f}}},
    {{{0.0f, 0.0f, 1.0f}, {0.5f, 0.0f, 0.5f}}, {{0.0f, 0.0f, -1.0f}, {1.0f, 0.5f, 1.0f}}},
};

const GLfloat NORMAL_MARKER_COLOR[3] = {0.0f, 0.0f, 0.0f};
const GLfloat NORMAL_MARKER[2][3] = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};

// Replaces the scene view: the projection stays, so zoom and projection apply here too.
void loadReferenceView() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(REFERENCE_EYE[0], REFERENCE_EYE[1], REFERENCE_EYE[2], REFERENCE_TARGET[0],
              REFERENCE_TARGET[1], REFERENCE_TARGET[2], REFERENCE_UP[0], REFERENCE_UP[1],
              REFERENCE_UP[2]);
    glRotatef(REFERENCE_TILT, 1.0f, 0.0f, 0.0f);
    glRotatef(REFERENCE_TURN, 0.0f, 1.0f, 0.0f);
}

void drawReferenceAxes() {
    glBegin(GL_LINES);
    for (const auto& axis : REFERENCE_AXES) {
        for (const ColoredVertex& end : axis) {
            glColor3fv(end.color);
            glVertex3fv(end.position);
        }
    }
    glEnd();
}

void drawNormalMarker() {
    glColor3fv(NORMAL_MARKER_COLOR);
    glBegin(GL_LINES);
    glVertex3fv(NORMAL_MARKER[0]);
    glVertex3fv(NORMAL_MARKER[1]);
    glEnd();
}

// A first pass draws faces and lines into the depth buffer only; the second draws the lines, and
// those behind a face fail the depth test. Lines on a face pass, as filled polygons are
// depth-offset and the depth test passes on equal depth.
void drawWithHiddenLinesRemoved() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    drawMovingPlane({.faces = true, .lines = true});
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glPopAttrib();
    drawMovingPlane({.faces = false, .lines = true});
}

} // namespace

void drawMovingPlane() {
    const Passes passes = passesOfTheSwitches();
    if (passes.lines && !passes.faces) {
        drawWithHiddenLinesRemoved();
    } else {
        drawMovingPlane(passes);
    }
}

// The axes are unlit and shaded as gradients; in editions with a lit cube the reference cube
// takes the materials (or the tracked colours) like the plane.
void drawMovingPlane(Passes passes) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_LIGHTING);
    glPushMatrix();
    loadReferenceView();
    glShadeModel(GL_SMOOTH);
    drawReferenceAxes();
    glScalef(REFERENCE_CUBE_SCALE, REFERENCE_CUBE_SCALE, REFERENCE_CUBE_SCALE);
    if (EDITION.litCube) {
        glEnable(GL_LIGHTING);
    }
    drawCube(passes);
    glPopMatrix();
    glDisable(GL_LIGHTING);
    drawNormalMarker();
    glEnable(GL_LIGHTING);
    setColorModeColor(PLANE_COLOR);
    drawRectangle(-PLANE_HALF_SIDE, -PLANE_HALF_SIDE, PLANE_HALF_SIDE, PLANE_HALF_SIDE, passes);
    glPopAttrib();
}

} // namespace recorded
