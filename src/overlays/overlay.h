// The overlay: the viewer's state and keys drawn over the object, for a class that cannot read
// the console beside the window. Dark text on a light translucent panel reads over any object.
#pragma once

#include "overlays/overlay_layout.h"

// Draws the overlay over the frame in the back buffer, leaving all GL state as it found it.
void drawOverlay();

// Draws a laid-out panel and its lines over the frame, the scissor rectangle included, leaving all
// GL state as it found it: the overlay's drawing, shared by the calls panel.
void drawOverlayPanel(const OverlayLayout& layout);

// Where the overlay's panel lies in a frame drawn now, for what must stay clear of it.
OverlayBox overlayPanelBox();

// Posts a redisplay while the overlay is shown and says something other than the state now holds:
// for the inputs that change what it shows without redrawing (the page keys).
void redrawOverlayIfStale();
