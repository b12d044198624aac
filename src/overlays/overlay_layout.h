// Where the overlay's lines go: on a panel in the window's top-left corner, in the largest of
// GLUT's bitmap fonts with which they fit. A window too small for the whole text even in the
// middle font gets the state lines alone, in the largest font that lets them fit, or else in the
// smallest.
#pragma once

#include "overlays/overlay_text.h"

#include <string>
#include <vector>

// A rectangle of window pixels in GL's coordinates (y grows upwards); right and top exclusive.
struct OverlayBox {
    int left, bottom, right, top;
};

struct OverlayLine {
    std::string text;
    int x, baseline; // raster position of the text's start
};

struct OverlayLayout {
    void* font;
    int lineHeight;
    OverlayBox panel;
    std::vector<OverlayLine> lines; // top to bottom
    bool showsKeys;
};

OverlayLayout layOutOverlay(const OverlayText& text, int windowWidth, int windowHeight);
