#include "overlays/overlay.h"

#include "core/viewer_state.h"
#include "overlays/overlay_layout.h"
#include "overlays/overlay_text.h"

#include <GL/freeglut.h>
#include <algorithm>

namespace {

constexpr GLfloat PANEL_COLOR[4] = {1.0f, 1.0f, 1.0f, 0.7f};
constexpr GLfloat TEXT_COLOR[3] = {0.1f, 0.1f, 0.1f};

// What the overlay said in the frame drawn last.
OverlayText shownText;

struct ScissorState {
    bool enabled;
    OverlayBox box;
};

ScissorState readScissor() {
    GLint box[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    return {glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE,
            {box[0], box[1], box[0] + box[2], box[1] + box[3]}};
}

void fill(const OverlayBox& box) {
    if (box.left < box.right && box.bottom < box.top) {
        glRecti(box.left, box.bottom, box.right, box.top);
    }
}

// The overlay is flat, unlit and over everything, the scissor rectangle included. Colour tracking
// goes off as well, so that the overlay's colours never reach the material.
void setFlatDrawing() {
    for (GLenum capability : {GL_LIGHTING, GL_COLOR_MATERIAL, GL_DEPTH_TEST, GL_SCISSOR_TEST,
                              GL_CULL_FACE, GL_POLYGON_SMOOTH}) {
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

// The panel as it looks over the background, as one opaque colour.
void setPanelOverBackgroundColor() {
    const GLfloat alpha = PANEL_COLOR[3];
    GLfloat color[3];
    for (int i = 0; i < 3; ++i) {
        color[i] = PANEL_COLOR[i] * alpha + viewer.clearColor[i] * (1.0f - alpha);
    }
    glColor3fv(color);
}

// Inside the scissor rectangle the frame is new and the panel blends over it. Outside, the window
// keeps the previous frame, panel included: blending there again would thicken the panel frame
// after frame, so there it is drawn opaque, as it looks over the background.
void fillPanel(const OverlayBox& panel, const ScissorState& scissor) {
    glColor4fv(PANEL_COLOR);
    if (!scissor.enabled) {
        fill(panel);
        return;
    }
    const OverlayBox& s = scissor.box;
    const int middleLeft = std::max(panel.left, s.left);
    const int middleRight = std::min(panel.right, s.right);
    fill({middleLeft, std::max(panel.bottom, s.bottom), middleRight, std::min(panel.top, s.top)});
    setPanelOverBackgroundColor();
    fill({panel.left, panel.bottom, std::min(panel.right, s.left), panel.top});
    fill({std::max(panel.left, s.right), panel.bottom, panel.right, panel.top});
    fill({middleLeft, panel.bottom, middleRight, std::min(panel.top, s.bottom)});
    fill({middleLeft, std::max(panel.bottom, s.top), middleRight, panel.top});
}

// A raster position below the window is invalid, and GL then draws that line's text not at all.
void drawLines(const OverlayLayout& layout) {
    glColor3fv(TEXT_COLOR);
    for (const OverlayLine& line : layout.lines) {
        glRasterPos2i(line.x, line.baseline);
        glutBitmapString(layout.font, reinterpret_cast<const unsigned char*>(line.text.c_str()));
    }
}

} // namespace

void drawOverlayPanel(const OverlayLayout& layout) {
    const ScissorState scissor = readScissor();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    enterWindowPixels();
    setFlatDrawing();
    fillPanel(layout.panel, scissor);
    drawLines(layout);
    leaveWindowPixels();
    glPopAttrib();
}

OverlayBox overlayPanelBox() {
    return layOutOverlay(overlayText(), viewer.windowWidth, viewer.windowHeight).panel;
}

void drawOverlay() {
    const OverlayText text = overlayText();
    drawOverlayPanel(layOutOverlay(text, viewer.windowWidth, viewer.windowHeight));
    shownText = text;
}

void redrawOverlayIfStale() {
    if (viewer.showOverlay && viewer.windowActive && overlayText() != shownText) {
        glutPostRedisplay();
    }
}
