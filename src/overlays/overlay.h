// The overlay: the viewer's state and keys drawn over the object, for a class that cannot read
// the console beside the window. Dark text on light translucent panels reads over any object.
#pragma once

#include "overlays/overlay_layout.h"

// Where the overlay's lines and panels go in a frame drawn now.
OverlayLayout overlayLayout();

// Draws laid-out panels and their text afresh over the frame in the back buffer, clipped by the
// scissor test as the frame is, leaving the GL state as it found it. A frame lays them over
// itself from the panels' texture instead, which holds what this draws.
void drawOverlayPanels(const OverlayLayout& layout);

// Draws the overlay as the state now says.
void drawOverlay();
