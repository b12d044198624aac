// The calls panel: the OpenGL calls that make the frame, drawn as C beside the object, hung from
// the window's right edge and clear of the state overlay.
#pragma once

#include "overlays/overlay_layout.h"

#include <string>
#include <vector>

// Where the panel's lines go in a window of this size, in the overlays' type, given the state
// overlay's panels (none when it is off). Lines that do not fit are dropped from the end, and the
// last line kept says so.
OverlayLayout layOutCallsPanel(const std::vector<std::string>& lines, int windowWidth,
                               int windowHeight, const std::vector<OverlayBox>& overlayPanels);

// The line that stands for the lines dropped at the end.
extern const char* const CALLS_CUT_MARK;

// Where the panel's lines and panels go in a frame drawn now.
OverlayLayout callsPanelLayout();

// Draws the panel as the state now says over the frame in the back buffer, leaving all GL state
// as it found it.
void drawCallsPanel();
