// The RGB colour cube: every corner coloured with its own coordinates, with short axis stubs that
// label R, G and B. Faces or else edges, never both, in the vertex colours.
#include "calls/recorded_gl.h"
#include "core/viewer_state.h"
#include "objects/objects.h"

// Counter-clockwise seen from outside. With flat shading a quadrilateral takes the colour of
// its fourth vertex.
const GLint COLOR_CUBE_FACES[6][4][3] = {
    {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, // z = 0
    {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}, // z = 1
    {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, // y = 0
    {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}, // y = 1
    {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}, // x = 0
    {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}, // x = 1
};

// The edges of face z = 0, the edge joining the two z faces, the edges of face z = 1...
const GLint EDGE_STRIP[10][3] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0},
                                 {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 1}};
// ...and the three edges left.
const GLint EDGE_LINES[6][3] = {{0, 1, 0}, {0, 1, 1}, {1, 1, 0}, {1, 1, 1}, {1, 0, 0}, {1, 0, 1}};

const AxisStub AXIS_STUBS[3] = {
    {{1.0, 0.0, 0.0}, {1.1, 0.0, 0.0}, {1.5, 0.0, 0.0}},
    {{0.0, 1.0, 0.0}, {0.0, 1.1, 0.0}, {0.0, 1.5, 0.0}},
    {{0.0, 0.0, 1.0}, {0.0, 0.0, 1.1}, {0.0, 0.0, 1.5}},
};

namespace recorded {

namespace {

void colouredVertex(const GLint corner[3]) {
    glColor3f(GLfloat(corner[0]), GLfloat(corner[1]), GLfloat(corner[2]));
    glVertex3iv(corner);
}

void drawAxisStubs() {
    glBegin(GL_LINES);
    for (const AxisStub& stub : AXIS_STUBS) {
        glColor3dv(stub.color);
        glVertex3dv(stub.from);
        glVertex3dv(stub.to);
    }
    glEnd();
}

void drawFaces() {
    glBegin(GL_QUADS);
    for (const auto& face : COLOR_CUBE_FACES) {
        for (const GLint* corner : face) {
            colouredVertex(corner);
        }
    }
    glEnd();
}

void drawEdges() {
    glBegin(GL_LINE_STRIP);
    for (const GLint* corner : EDGE_STRIP) {
        colouredVertex(corner);
    }
    glEnd();
    glBegin(GL_LINES);
    for (const GLint* corner : EDGE_LINES) {
        colouredVertex(corner);
    }
    glEnd();
}

} // namespace

void drawColorCube() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glTranslated(TO_CENTRE, TO_CENTRE, TO_CENTRE);
    glDisable(GL_LIGHTING);
    glEnable(GL_CULL_FACE);
    drawAxisStubs();
    if (viewer.filledFaces) {
        drawFaces();
    } else if (viewer.showLines) {
        drawEdges();
    }
    glPopAttrib();
    glPopMatrix();
}

} // namespace recorded
