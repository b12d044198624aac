#include "objects/catalogue.h"

#include "core/console.h"
#include "core/viewer_state.h"
#include "editions/edition.h"

const GLfloat LINE_COLOR[4] = {0.2f, 0.3f, 0.4f, 1.0f};
const GLfloat CONTROL_POLYGON_COLOR[4] = {0.5f, 0.5f, 0.1f, 1.0f};
const GLfloat CONTROL_POINT_COLOR[4] = {0.3f, 0.3f, 0.1f, 1.0f};

void showObject(int step) {
    const int count = EDITION.objectCount;
    viewer.currentObject = (viewer.currentObject + step + count) % count;
    viewer.objectAnimating = false;
    EDITION.catalogue[viewer.currentObject].draw();
    if (step != 0) {
        printLine(EDITION.catalogue[viewer.currentObject].name);
    }
}

void setColorModeColor(const GLfloat color[4]) {
    if (viewer.colorMaterial) {
        glColor4fv(color);
    }
}
