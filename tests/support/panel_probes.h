// What the tests read of the overlays' panels: their lines, and their text on the screen.
#pragma once

#include "support/gl_session.h"

#include "overlays/panel_layout.h"

#include <string>
#include <vector>

// The state overlay over the frame in the back buffer, as a frame draws it, on or not.
void drawStateOverlay();

// Every line of the panels, in their order.
std::vector<PlacedText> linesOf(const std::vector<Panel>& panels);
std::vector<std::string> textsOf(const std::vector<Panel>& panels);

// A pixel of the panels' text: its colour, drawn opaque, within what the rasterisers round.
bool isText(const Rgb& c);

// Whether the point lies in any of the panels' boxes.
bool inside(const OverlayBox& box, int x, int y);
bool insideAnyPanel(const std::vector<Panel>& panels, int x, int y);
