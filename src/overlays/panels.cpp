#include "overlays/panels.h"

#include "core/viewer_state.h"
#include "overlays/stroke_text.h"

#include <GL/freeglut.h>

namespace {

// White at 70 % and dark grey, in the 8-bit levels of the window's channels: blending such a
// panel over any pixel never comes out halfway between two levels, which one way of drawing it may
// round up and another down.
constexpr GLubyte PANEL_COLOR[4] = {255, 255, 255, 179};
// A highlighter's yellow behind what the latest input changed.
constexpr GLubyte HIGHLIGHT_COLOR[4] = {255, 230, 64, 204};
} // namespace

const GLubyte TEXT_COLOR[4] = {26, 26, 26, 255};

namespace {
constexpr GLubyte NO_COVERAGE[4] = {0, 0, 0, 255};
constexpr GLubyte FULL_COVERAGE[4] = {255, 255, 255, 255};

// Only the state that the panels change is kept and given back: a bracket of every attribute
// would copy the whole of GL's state twice a frame and make the driver check all of it again.
// The lighting bit is among them for the materials: colour tracking, switched on again by the
// pop, takes the current colour into them, and the lighting bit's pop then puts them back. The
// texture bit keeps the binding and the texture environment that the panels' texture sets.
constexpr GLbitfield PANEL_ATTRIBUTES = GL_CURRENT_BIT | GL_ENABLE_BIT | GL_LIGHTING_BIT |
                                        GL_POLYGON_BIT | GL_COLOR_BUFFER_BIT | GL_LINE_BIT |
                                        GL_TRANSFORM_BIT | GL_TEXTURE_BIT;

// Colour tracking goes off as well, so that the panels' colours never reach the material. The
// panels lie over the whole window, the scissor rectangle or not.
void setFlatDrawing() {
    for (GLenum capability : {GL_LIGHTING, GL_COLOR_MATERIAL, GL_DEPTH_TEST, GL_CULL_FACE,
                              GL_POLYGON_SMOOTH, GL_SCISSOR_TEST}) {
        glDisable(capability);
    }
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

void beginPanels() {
    glPushAttrib(PANEL_ATTRIBUTES);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, viewer.windowWidth, 0.0, viewer.windowHeight, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    setFlatDrawing();
}

void endPanels() {
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
}

void drawPanelBoxes(const std::vector<Panel>& panels, PanelWriting writing) {
    const bool coverage = writing == PanelWriting::AsCoverage;
    if (coverage) {
        glDisable(GL_BLEND);
    }
    for (const Panel& panel : panels) {
        glColor4ubv(coverage ? NO_COVERAGE : highlighted(panel) ? HIGHLIGHT_COLOR : PANEL_COLOR);
        glRecti(panel.box.left, panel.box.bottom, panel.box.right, panel.box.top);
    }
    glEnable(GL_BLEND);
}

// The text's strokes are opaque over the translucent panel: blended, they replace what lies under
// them. Unsmoothed, they cover a pixel wholly or not at all.
void drawPanelTexts(const std::vector<Panel>& panels, PanelWriting writing) {
    const bool coverage = writing == PanelWriting::AsCoverage;
    if (coverage) {
        glDisable(GL_BLEND);
    }
    glColor4ubv(coverage ? FULL_COVERAGE : TEXT_COLOR);
    for (const Panel& panel : panels) {
        drawStrokeText(panel.lines, panel.size);
    }
    glEnable(GL_BLEND);
}

void drawPanels(const std::vector<Panel>& panels, PanelWriting writing) {
    drawPanelBoxes(panels, writing);
    drawPanelTexts(panels, writing);
}

// Unsmoothed, a stroke covers a pixel wholly or not at all: each pixel takes the text's colour or
// the panel's, with its alpha, which the window's pixels need not have. Both are greys, whose
// luminance is any of their channels.
std::vector<GLubyte> panelPixelsOfCoverage(const std::vector<GLubyte>& coverage) {
    std::vector<GLubyte> pixels;
    pixels.reserve(2 * coverage.size());
    for (const GLubyte covered : coverage) {
        const GLubyte* colour = covered != 0 ? TEXT_COLOR : PANEL_COLOR;
        pixels.push_back(colour[0]);
        pixels.push_back(colour[3]);
    }
    return pixels;
}
