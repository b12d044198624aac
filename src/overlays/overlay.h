// The overlay: the viewer's state and keys drawn over the object, for a class that cannot read
// the console beside the window. Dark text on light translucent panels reads over any object.
#pragma once

#include "overlays/overlay_layout.h"
#include "overlays/stroke_text.h"

// Where the overlay's lines and panels go in a frame drawn now.
OverlayLayout overlayLayout();

// Draws laid-out panels and their text over the frame in the back buffer, clipped by the scissor
// test as the frame is, leaving the GL state as it found it: the drawing of every overlay, whose
// strokes `strokes` keeps from one frame to the next.
void drawOverlayPanel(const OverlayLayout& layout, StrokeTextCache& strokes);

// Draws the overlay as the state now says.
void drawOverlay();
