// Where the state overlay (h) goes, in type sized from the window's height. Where the window is
// wide enough for it, the overlay is a list in the top-left corner: the state, then the other
// keys. Elsewhere it takes a compact form that keeps every state line and leaves the middle of the
// window, where the object is, free: the state lines side by side in rows, half along the top
// edge and half along the bottom. The type never shrinks below what reads: in a window too small
// for every row, the panels stop at the window's edge.
#pragma once

#include "overlays/panel_layout.h"
#include "overlays/state_overlay_text.h"

#include <vector>

std::vector<Panel> layOutStateOverlay(const StateOverlayText& text, int windowWidth,
                                      int windowHeight);

// The overlay's panels as the state and the window now say.
const std::vector<Panel>& stateOverlayPanels();

// Forgets the layout kept, as in a fresh process.
void forgetStateOverlayLayout();
