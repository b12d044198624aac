#include "overlays/panel_layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float PADDING_PER_CAP = 0.5f;  // between a panel's edges and its text
constexpr float ITEM_GAP_PER_CAP = 1.5f; // between two lines side by side

// Each row of text has a panel of its own, as wide as the row: the panels cover the rows and
// not the object beside the short ones, and every window pixel blended costs processor time in
// every frame. The panels of two rows meet halfway between the lowest that the upper row's
// strokes reach and the highest that the lower row's do, rounded to a pixel edge: the rows of
// pixels that either row's strokes may ink lie on its own side, so every panel holds all of its
// text, and its picture depends on nothing else. The first and the last panel of a block reach a
// padding further, to the block's edge.
int edgeBetweenRows(float upperBaseline, float lowerBaseline, TextSize size) {
    const float upperInk = upperBaseline - descent(size) - strokeThickness(size) / 2.0f;
    const float lowerInk = lowerBaseline + ascent(size) + strokeThickness(size) / 2.0f;
    return int(std::round((upperInk + lowerInk) / 2.0f));
}

} // namespace

bool highlighted(const Panel& panel) {
    return std::any_of(panel.lines.begin(), panel.lines.end(),
                       [](const PlacedText& line) { return line.highlighted; });
}

// The strokes are as thick as the line width and reach half of it past a letter's outline.
float panelPadding(TextSize size) {
    return PADDING_PER_CAP * size.capHeight + strokeThickness(size);
}

std::vector<Row> oneLinePerRow(const std::vector<std::string>& lines) {
    std::vector<Row> rows;
    rows.reserve(lines.size());
    for (const std::string& line : lines) {
        rows.push_back({line});
    }
    return rows;
}

float blockHeight(size_t rows, TextSize size) {
    return rows == 0 ? 0.0f
                     : 2.0f * panelPadding(size) + ascent(size) + descent(size) +
                           float(rows - 1) * lineHeight(size);
}

float rowWidth(const Row& row, TextSize size) {
    float width = 0.0f;
    for (const std::string& line : row) {
        width += textWidth(line, size);
    }
    return width + float(row.size() - 1) * ITEM_GAP_PER_CAP * size.capHeight;
}

// Whole pixels keep the strokes of every row on the same rows of the pixel grid.
void placeRows(std::vector<Panel>& panels, const std::vector<Row>& rows, TextSize size, float left,
               float top) {
    const float pad = panelPadding(size);
    const float gap = ITEM_GAP_PER_CAP * size.capHeight;
    float baseline = std::round(top - pad - ascent(size));
    int panelTop = int(std::ceil(top));
    for (size_t i = 0; i < rows.size(); ++i) {
        Panel panel{{}, size, {}};
        float x = left + pad;
        for (const std::string& line : rows[i]) {
            panel.lines.push_back({line, std::round(x), baseline});
            x += textWidth(line, size) + gap;
        }
        const int bottom = i + 1 == rows.size()
                               ? int(std::floor(baseline - descent(size) - pad))
                               : edgeBetweenRows(baseline, baseline - lineHeight(size), size);
        panel.box = {int(std::floor(left)), bottom,
                     int(std::ceil(left + 2.0f * pad + rowWidth(rows[i], size))), panelTop};
        panels.push_back(std::move(panel));
        panelTop = bottom;
        baseline -= lineHeight(size);
    }
}

std::vector<Row> flowIntoRows(const std::vector<std::string>& lines, float width, TextSize size) {
    std::vector<Row> rows;
    float widthSoFar = 0.0f;
    const float gap = ITEM_GAP_PER_CAP * size.capHeight;
    for (const std::string& line : lines) {
        const float lineWidth = textWidth(line, size);
        if (rows.empty() || widthSoFar + gap + lineWidth > width) {
            rows.emplace_back();
            widthSoFar = lineWidth;
        } else {
            widthSoFar += gap + lineWidth;
        }
        rows.back().push_back(line);
    }
    return rows;
}

std::vector<Panel> keptInside(std::vector<Panel> panels, int windowWidth, int windowHeight) {
    for (Panel& panel : panels) {
        OverlayBox& box = panel.box;
        box = {std::clamp(box.left, 0, windowWidth), std::clamp(box.bottom, 0, windowHeight),
               std::clamp(box.right, 0, windowWidth), std::clamp(box.top, 0, windowHeight)};
    }
    return panels;
}
