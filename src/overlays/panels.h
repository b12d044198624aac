// Drawing the overlays' panels: light translucent boxes with dark text on them, flat, unlit and
// over everything, in window pixels.
#pragma once

#include "overlays/panel_layout.h"

#include <GL/gl.h>
#include <vector>

// The text's colour, dark grey over the panels' light translucent white.
extern const GLubyte TEXT_COLOR[4];

// Sets GL up for panels, keeping what it changes to be given back by endPanels: a projection of
// window pixels (origin at the bottom-left corner), flat drawing that neither lights, nor tests
// depth, nor tracks colour, nor keeps to the scissor rectangle, and blending by the source's alpha.
void beginPanels();
void endPanels();

// How drawPanels leaves a panel's pixels: in the panel's colours blended over the frame, as the
// window shows them, or as the text's coverage, white where a stroke is and black elsewhere,
// written as it is.
enum class PanelWriting { Blended, AsCoverage };

// Draws the panels and their text into the back buffer, between beginPanels and endPanels: all the
// boxes, then all the text.
void drawPanels(const std::vector<Panel>& panels, PanelWriting writing);
// The same in two steps, the boxes and then the text.
void drawPanelBoxes(const std::vector<Panel>& panels, PanelWriting writing);
void drawPanelTexts(const std::vector<Panel>& panels, PanelWriting writing);

// The panels' pixels as luminance and alpha, two bytes each, from their coverage as drawPanels
// writes it and glReadPixels reads its red, a byte each: blending them over the frame shows what
// drawPanels blends.
std::vector<GLubyte> panelPixelsOfCoverage(const std::vector<GLubyte>& coverage);
