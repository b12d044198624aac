#include "objects/catalogue.h"

#include "calls/recorded_gl.h"
#include "core/console.h"
#include "core/edition.h"
#include "core/viewer_state.h"
#include "objects/objects.h"

const GLfloat LINE_COLOR[4] = {0.2f, 0.3f, 0.4f, 1.0f};
const GLfloat CONTROL_POLYGON_COLOR[4] = {0.5f, 0.5f, 0.1f, 1.0f};
const GLfloat CONTROL_POINT_COLOR[4] = {0.3f, 0.3f, 0.1f, 1.0f};

ObjectState objectState;

namespace recorded {

namespace {

constexpr GLfloat STARTUP_COLOR[4] = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr GLfloat STARTUP_NORMAL[3] = {0.0f, 0.0f, 1.0f};

// Objects lit with the current normal, or coloured with the current colour, rely on both being at
// their start-up values. Mesa does not always restore them on glPopAttrib: a colour set between
// two nested pushes survives both pops (the cube's last face colour), and the GLU NURBS fill
// leaves the normal changed. So every draw starts from them again.
void restoreStartupColorAndNormal() {
    glColor4fv(STARTUP_COLOR);
    glNormal3fv(STARTUP_NORMAL);
}

// While colour tracking is on, an object's own colour, tracked inside its bracket, outlives the
// pop on Mesa, and setting a colour equal to the current one tracks nothing. Enabling tracking
// takes the current colour into the material at once.
void retrackCurrentColor() {
    if (viewer.colorMaterial) {
        glDisable(GL_COLOR_MATERIAL);
        glEnable(GL_COLOR_MATERIAL);
    }
}

} // namespace

void stepObject(int step) {
    const int count = EDITION.objectCount;
    viewer.currentObject = (viewer.currentObject + step + count) % count;
    printLine(EDITION.catalogue[viewer.currentObject].name);
}

void drawCurrentObject() {
    viewer.objectAnimating = false;
    restoreStartupColorAndNormal();
    retrackCurrentColor();
    EDITION.catalogue[viewer.currentObject].draw();
}

Passes passesOfTheSwitches() {
    return {.faces = viewer.filledFaces, .lines = viewer.showLines};
}

void setColorModeColor(const GLfloat color[4]) {
    if (viewer.colorMaterial) {
        glColor4fv(color);
    }
}

} // namespace recorded
