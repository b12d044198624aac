// The overlays' panels kept in a texture, and laid over every frame from there. Blending a
// texture over the frame costs what blending the panels does, but their text is hundreds of
// strokes, each as dear to the rasteriser as a long line: kept in the texture, it is drawn only
// when it changes.
//
// Putting a panel into the texture means drawing it into the back buffer and reading it back
// from there, and the reading makes GL finish all drawing first, which costs more than drawing the
// panel afresh. So a panel that changed is drawn afresh, and goes into the texture only once a
// frame has shown it again unchanged: one that changes every frame, such as the angle of a spinning
// object, stays out of it.
#pragma once

#include "overlays/panel_layout.h"

#include <vector>

// The panels of a frame in their order, each from the texture or to be drawn afresh.
struct PanelToShow {
    Panel panel;
    bool fromTexture;
};
using PanelsToShow = std::vector<PanelToShow>;

// Tells the frame's panels that the texture holds from those to be drawn afresh.
PanelsToShow sortPanels(const std::vector<Panel>& panels);

// After the frame's swap: puts into the texture the panels that the frame drew afresh and that
// came back unchanged from the frame before, but those in a highlight's colour. They are drawn into
// the back buffer where they go in the window and read back into the texture at the same place;
// the next frame draws over them. Without panels, the texture goes.
void settlePanelTexture();

// Lets the texture go, and with it every panel it holds and the frames it knows: the panels are
// drawn afresh and put in again.
void releasePanelTexture();

// Lays the panels over the frame in the back buffer, in their order, those the texture holds from
// it and the others afresh, their text last, between beginPanels and endPanels. The panels come
// in the order they are laid out whichever way they are drawn: a rasteriser that works a block of
// pixels at a time (softpipe) may round a block's pixels otherwise when its primitives come in
// another order.
void drawPanelsShown(const PanelsToShow& panels);
