// The overlays in the frame: the state overlay (h) and the calls panel (g), each drawn while it
// is on, over the whole window. After the frame's swap the panels' texture (panel_texture.h)
// keeps what they showed.
#pragma once

#include "overlays/panel_layout.h"

#include <vector>

// Both overlays' panels as a frame lays them out now: the state overlay's while it is on, and the
// calls panel's, clear of them, while it is on.
struct OverlayPanels {
    std::vector<Panel> state, calls;
};
OverlayPanels overlayPanels();

// Lays the overlays out as the state and the frame's recorded calls now say, and draws them over
// the frame in the back buffer. After the frame's object: the calls panel lists its calls.
void drawOverlays();

// Whether the state overlay is on and would now show other words than in the frame drawn last: the
// page keys change what it says without redrawing, and a frame names its errors after its
// overlays were laid out.
bool overlayWordsChanged();

// What the overlays keep from one frame to the next forgotten, as in a fresh process.
void resetOverlays();
