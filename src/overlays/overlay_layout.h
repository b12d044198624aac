// Where the overlay's lines go, in type sized from the window's height. Where the window is wide
// enough for it, the overlay is a list in the top-left corner: the state, then the other keys.
// Elsewhere it takes a compact form that keeps every state line and leaves the middle of the
// window, where the object is, free: the state lines side by side in rows, half along the top
// edge and half along the bottom, in smaller type when the window is too small for them.
#pragma once

#include "overlays/overlay_text.h"
#include "overlays/stroke_text.h"

#include <vector>

// A rectangle of window pixels in GL's coordinates (y grows upwards); right and top exclusive.
struct OverlayBox {
    int left, bottom, right, top;
    bool operator==(const OverlayBox&) const = default;
};

struct OverlayLayout {
    TextSize size;
    std::vector<OverlayBox> panels; // the translucent panels behind the text
    std::vector<PlacedText> lines;  // the state lines in their order, then the key lines
    bool showsKeys;
    bool operator==(const OverlayLayout&) const = default;
};

OverlayLayout layOutOverlay(const OverlayText& text, int windowWidth, int windowHeight);
