// What every overlay lays out with: light translucent panels of window pixels, each with its lines
// of text, in type sized from the window's height.
#pragma once

#include "overlays/stroke_text.h"

#include <string>
#include <vector>

// A rectangle of window pixels in GL's coordinates (y grows upwards); right and top exclusive.
struct OverlayBox {
    int left, bottom, right, top;
    bool operator==(const OverlayBox&) const = default;
};

// One panel and the lines on it: what a part of the window shows of an overlay.
struct Panel {
    OverlayBox box;
    TextSize size;
    std::vector<PlacedText> lines;
    bool operator==(const Panel&) const = default;
};

// Whether a panel holds a highlighted line: it is drawn in its own colour.
bool highlighted(const Panel& panel);

// The room between a panel's edges and its text.
float panelPadding(TextSize size);

// Lines side by side with the gap between them, as wide as they are drawn.
using Row = std::vector<std::string>;
std::vector<Row> oneLinePerRow(const std::vector<std::string>& lines);

// The height of a block of rows one under the other, its padding included.
float blockHeight(size_t rows, TextSize size);

// Rows one under the other in `size`, the block's top-left corner at (left, top), each on a panel
// of its own as wide as the row, added to `panels`.
void placeRows(std::vector<Panel>& panels, const std::vector<Row>& rows, TextSize size, float left,
               float top);

// The width of a row as placeRows lays it out, without the padding.
float rowWidth(const Row& row, TextSize size);

// Lines side by side, as many to a row as `width` holds; a line wider than that has a row of its
// own.
std::vector<Row> flowIntoRows(const std::vector<std::string>& lines, float width, TextSize size);

// The panels clipped to the window: in a window too small even for the smallest type the text
// runs past its edge, but the panels stay inside.
std::vector<Panel> keptInside(std::vector<Panel> panels, int windowWidth, int windowHeight);
