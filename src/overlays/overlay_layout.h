// Where the overlay's lines go, in type sized from the window's height. Where the window is wide
// enough for it, the overlay is a list in the top-left corner: the state, then the other keys.
// Elsewhere it takes a compact form that keeps every state line and leaves the middle of the
// window, where the object is, free: the state lines side by side in rows, half along the top
// edge and half along the bottom. The type never shrinks below what reads: in a window too small
// for every row, the panels stop at the window's edge.
#pragma once

#include "overlays/overlay_text.h"
#include "overlays/stroke_text.h"

#include <string>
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
    // A panel's lines follow those of the panel before it; here, one past the last of each.
    std::vector<size_t> panelLinesEnd;
    bool operator==(const OverlayLayout&) const = default;
};

// One panel with the lines on it: what a part of the window shows of an overlay.
struct Panel {
    OverlayBox box;
    TextSize size;
    std::vector<PlacedText> lines;
    bool operator==(const Panel&) const = default;
};

// Whether a panel holds a highlighted line: it is drawn in its own colour.
bool highlighted(const Panel& panel);

// The layout's panels, each with its lines.
std::vector<Panel> panelsOf(const OverlayLayout& layout);

OverlayLayout layOutOverlay(const OverlayText& text, int windowWidth, int windowHeight);

// What every overlay lays out with. The room between a panel's edges and its text:
float panelPadding(TextSize size);
// The height of a block of lines one under the other, its padding included:
float linesHeight(size_t lines, TextSize size);
// Lines one under the other in `layout.size`, the block's top-left corner at (left, top), each
// on a panel as wide as itself:
void placeLines(OverlayLayout& layout, const std::vector<std::string>& lines, float left,
                float top);
// The panels clipped to the window: in a window too small even for the smallest type the text
// runs past its edge, but the panels stay inside.
OverlayLayout keptInside(OverlayLayout layout, int windowWidth, int windowHeight);
