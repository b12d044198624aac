// The GLU quadric solids: sphere, disk, cone and cylinder, tessellated by the level of detail.
#include "calls/recorded_gl.h"
#include "core/edition.h"
#include "core/viewer_state.h"
#include "objects/catalogue.h"
#include "objects/objects.h"

const GLfloat SPHERE_COLOR[4] = {0.8f, 0.5f, 0.3f, 0.5f};
const GLfloat CONE_COLOR[4] = {0.1f, 0.3f, 0.1f, 0.5f};
const GLfloat CYLINDER_COLOR[4] = {0.9f, 0.7f, 0.8f, 0.5f};

namespace recorded {

namespace {

// GLU builds every quadric along its own +z axis: turn it to the scene's +y so that the solids
// stand upright, and centre the cone and cylinder on the origin. The disk stays facing +z.
void placeSolid(QuadricKind kind) {
    if (kind != QUADRIC_DISK) {
        glRotated(UPRIGHT_TURN_DEG, -1.0, 0.0, 0.0);
    }
    if (kind == QUADRIC_CONE || kind == QUADRIC_CYLINDER) {
        glTranslated(0.0, 0.0, -QUADRIC_HEIGHT / 2.0);
    }
}

void drawSolid(GLUquadric* quadric, QuadricKind kind, GLint detail) {
    switch (kind) {
    case QUADRIC_CONE:
        gluCylinder(quadric, QUADRIC_RADIUS, CONE_TOP_RADIUS, QUADRIC_HEIGHT, detail, detail);
        break;
    case QUADRIC_SPHERE:
        gluSphere(quadric, QUADRIC_RADIUS, detail, detail);
        break;
    case QUADRIC_CYLINDER:
        gluCylinder(quadric, QUADRIC_RADIUS, QUADRIC_RADIUS, QUADRIC_HEIGHT, detail, detail);
        break;
    case QUADRIC_DISK:
        gluDisk(quadric, DISK_INNER_RADIUS, QUADRIC_RADIUS, detail, DISK_LOOPS);
        break;
    }
}

// The disk has no colour of its own: it keeps the current one.
void setSolidColor(QuadricKind kind) {
    switch (kind) {
    case QUADRIC_CONE:
        setColorModeColor(CONE_COLOR);
        break;
    case QUADRIC_SPHERE:
        setColorModeColor(SPHERE_COLOR);
        break;
    case QUADRIC_CYLINDER:
        setColorModeColor(CYLINDER_COLOR);
        break;
    case QUADRIC_DISK:
        break;
    }
}

void fillPass(GLUquadric* quadric, QuadricKind kind, GLint detail) {
    gluQuadricNormals(quadric, viewer.smoothShading ? GLU_SMOOTH : GLU_FLAT);
    gluQuadricOrientation(quadric, GLU_OUTSIDE);
    gluQuadricDrawStyle(quadric, GLU_FILL);
    setSolidColor(kind);
    if (kind == QUADRIC_SPHERE && EDITION.cullsSphereAndFinger) {
        glEnable(GL_CULL_FACE);
    }
    drawSolid(quadric, kind, detail);
}

// Culling is left as the fill pass set it; GLU draws these lines as line strips, which are
// never culled.
void linePass(GLUquadric* quadric, QuadricKind kind, GLint detail) {
    glDisable(GL_LIGHTING);
    glColor4fv(LINE_COLOR);
    gluQuadricNormals(quadric, GLU_NONE);
    gluQuadricDrawStyle(quadric, GLU_LINE);
    drawSolid(quadric, kind, detail);
}

} // namespace

// Where GLU cannot create a quadric object this draw shows nothing; the next one tries again.
void drawQuadric(QuadricKind kind) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    const GLint detail = viewer.detailLevel;
    placeSolid(kind);
    if (GLUquadric* quadric = gluNewQuadric()) {
        if (viewer.filledFaces) {
            fillPass(quadric, kind, detail);
        }
        if (viewer.showLines) {
            linePass(quadric, kind, detail);
        }
        gluDeleteQuadric(quadric);
    }
    glPopAttrib();
    glPopMatrix();
}

void drawSphere() {
    drawQuadric(QUADRIC_SPHERE);
}
void drawDisk() {
    drawQuadric(QUADRIC_DISK);
}
void drawCone() {
    drawQuadric(QUADRIC_CONE);
}
void drawCylinder() {
    drawQuadric(QUADRIC_CYLINDER);
}

} // namespace recorded
