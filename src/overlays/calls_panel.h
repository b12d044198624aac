// The calls panel: the OpenGL calls that make the frame, drawn as C beside the object, in the
// window's top-right corner and clear of the state overlay.
#pragma once

#include "overlays/overlay_layout.h"

#include <string>
#include <vector>

// Where the panel's lines go in a window of this size, given the space the state overlay takes
// (an empty box when it is off). Lines that do not fit are dropped from the end, and the last line
// kept says so.
OverlayLayout layOutCallsPanel(const std::vector<std::string>& lines, int windowWidth,
                               int windowHeight, const OverlayBox& overlayPanel);

// The line that stands for the lines dropped at the end.
extern const char* const CALLS_CUT_MARK;

// Draws the panel over the frame in the back buffer, leaving all GL state as it found it.
void drawCallsPanel();
