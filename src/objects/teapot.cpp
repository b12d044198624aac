// The GLUT teapot: solid and lit in the fill pass, a wire frame in the line pass.
#include "calls/recorded_gl.h"
#include "core/viewer_state.h"
#include "objects/catalogue.h"
#include "objects/objects.h"

const GLfloat TEAPOT_COLOR[4] = {0.85f, 0.9f, 0.95f, 0.5f};

namespace recorded {

void drawTeapot() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // GLUT's teapot winds its polygons clockwise: this decides which side gets the front material.
    glFrontFace(GL_CW);
    if (viewer.filledFaces) {
        glEnable(GL_LIGHTING);
        setColorModeColor(TEAPOT_COLOR);
        glutSolidTeapot(TEAPOT_SIZE);
    }
    if (viewer.showLines) {
        glDisable(GL_LIGHTING);
        glColor4fv(LINE_COLOR);
        glutWireTeapot(TEAPOT_SIZE);
    }
    glPopAttrib();
}

} // namespace recorded
