#include "overlays/overlay.h"

#include "core/viewer_state.h"
#include "overlays/overlay_layout.h"
#include "overlays/overlay_text.h"
#include "overlays/stroke_text.h"

#include <GL/freeglut.h>

namespace {

constexpr GLfloat PANEL_COLOR[4] = {1.0f, 1.0f, 1.0f, 0.7f};
constexpr GLfloat TEXT_COLOR[3] = {0.1f, 0.1f, 0.1f};

// Only the state that the overlay changes is kept and given back: a bracket of every attribute
// would copy the whole of GL's state twice a frame and make the driver check all of it again.
// The lighting bit is among them for the materials: colour tracking, switched on again by the
// pop, takes the current colour into them, and the lighting bit's pop then puts them back.
constexpr GLbitfield OVERLAY_ATTRIBUTES = GL_CURRENT_BIT | GL_ENABLE_BIT | GL_LIGHTING_BIT |
                                          GL_POLYGON_BIT | GL_COLOR_BUFFER_BIT | GL_LINE_BIT |
                                          GL_TRANSFORM_BIT;

// The overlays are flat, unlit and over everything. Colour tracking goes off as well, so that
// their colours never reach the material. The scissor test stays as the frame has it: a frame in
// which an overlay changes covers the whole window, and what lies outside the rectangle then keeps
// the panels blended over the object.
void setFlatDrawing() {
    for (GLenum capability :
         {GL_LIGHTING, GL_COLOR_MATERIAL, GL_DEPTH_TEST, GL_CULL_FACE, GL_POLYGON_SMOOTH}) {
        glDisable(capability);
    }
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// One unit per window pixel, the origin at the bottom-left corner.
void enterWindowPixels() {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, viewer.windowWidth, 0.0, viewer.windowHeight, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
}

void leaveWindowPixels() {
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
}

void fillPanels(const OverlayLayout& layout) {
    glColor4fv(PANEL_COLOR);
    for (const OverlayBox& panel : layout.panels) {
        glRecti(panel.left, panel.bottom, panel.right, panel.top);
    }
}

} // namespace

OverlayLayout overlayLayout() {
    return layOutOverlay(overlayText(), viewer.windowWidth, viewer.windowHeight);
}

void drawOverlayPanel(const OverlayLayout& layout, StrokeTextCache& strokes) {
    glPushAttrib(OVERLAY_ATTRIBUTES);
    enterWindowPixels();
    setFlatDrawing();
    fillPanels(layout);
    glColor3fv(TEXT_COLOR);
    drawStrokeText(strokes, layout.lines, layout.size);
    leaveWindowPixels();
    glPopAttrib();
}

void drawOverlay() {
    static StrokeTextCache strokes;
    drawOverlayPanel(overlayLayout(), strokes);
}
