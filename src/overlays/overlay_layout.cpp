#include "overlays/overlay_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The list may take this share of the window's width; wider, it would hide part of the object.
constexpr float LIST_MAX_WIDTH_SHARE = 0.4f;
constexpr float PADDING_PER_CAP = 0.5f;  // between a panel's edges and its text
constexpr float ITEM_GAP_PER_CAP = 1.5f; // between two state lines side by side

float padding(TextSize size) {
    return panelPadding(size);
}

float widest(const std::vector<std::string>& lines, TextSize size) {
    float width = 0.0f;
    for (const std::string& line : lines) {
        width = std::max(width, textWidth(line, size));
    }
    return width;
}

// Lines side by side with the gap between them, as wide as they are drawn.
using Row = std::vector<std::string>;

float rowWidth(const Row& row, TextSize size) {
    float width = 0.0f;
    for (const std::string& line : row) {
        width += textWidth(line, size);
    }
    return width + float(row.size() - 1) * ITEM_GAP_PER_CAP * size.capHeight;
}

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

float blockHeight(size_t rows, TextSize size) {
    return rows == 0 ? 0.0f
                     : 2.0f * padding(size) + ascent(size) + descent(size) +
                           float(rows - 1) * lineHeight(size);
}

// Rows placed from the top of a block down, the block's top edge at `top`; whole pixels keep the
// strokes of every row on the same rows of the pixel grid.
void placeBlock(OverlayLayout& layout, const std::vector<Row>& rows, float left, float top) {
    const TextSize size = layout.size;
    const float pad = padding(size);
    const float gap = ITEM_GAP_PER_CAP * size.capHeight;
    float baseline = std::round(top - pad - ascent(size));
    int panelTop = int(std::ceil(top));
    for (size_t i = 0; i < rows.size(); ++i) {
        float x = left + pad;
        for (const std::string& line : rows[i]) {
            layout.lines.push_back({line, std::round(x), baseline});
            x += textWidth(line, size) + gap;
        }
        const int bottom = i + 1 == rows.size()
                               ? int(std::floor(baseline - descent(size) - pad))
                               : edgeBetweenRows(baseline, baseline - lineHeight(size), size);
        layout.panels.push_back({int(std::floor(left)), bottom,
                                 int(std::ceil(left + 2.0f * pad + rowWidth(rows[i], size))),
                                 panelTop});
        panelTop = bottom;
        layout.panelLinesEnd.push_back(layout.lines.size());
        baseline -= lineHeight(size);
    }
}

std::vector<Row> oneLinePerRow(const std::vector<std::string>& lines) {
    std::vector<Row> rows;
    rows.reserve(lines.size());
    for (const std::string& line : lines) {
        rows.push_back({line});
    }
    return rows;
}

// The list: the state lines, half a line of space, the key lines, from the top-left corner down.
OverlayLayout listLayout(const OverlayText& text, int windowHeight, TextSize size) {
    OverlayLayout layout{size, {}, {}, true, {}};
    const float top = float(windowHeight);
    placeBlock(layout, oneLinePerRow(text.stateLines), 0.0f, top);
    const float keysTop = top - blockHeight(text.stateLines.size(), size) - lineHeight(size) / 2.0f;
    placeBlock(layout, oneLinePerRow(text.keyLines), 0.0f, keysTop);
    return layout;
}

bool listFits(const OverlayLayout& layout, const OverlayText& text, int windowWidth) {
    const float width = 2.0f * padding(layout.size) + std::max(widest(text.stateLines, layout.size),
                                                               widest(text.keyLines, layout.size));
    return width <= LIST_MAX_WIDTH_SHARE * float(windowWidth) && layout.panels.back().bottom >= 0;
}

// Lines side by side, as many to a row as the width holds; a line wider than that has a row of
// its own.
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

// The first half of the rows (the larger, when they are odd) along the top edge, the rest along
// the bottom edge.
OverlayLayout compactLayout(const OverlayText& text, int windowWidth, int windowHeight,
                            TextSize size) {
    OverlayLayout compact{size, {}, {}, false, {}};
    const float widthForRows = float(windowWidth) - 2.0f * padding(size);
    const std::vector<Row> rows = flowIntoRows(text.stateLines, widthForRows, size);
    const auto half = rows.begin() + std::ptrdiff_t((rows.size() + 1) / 2);
    const std::vector<Row> top(rows.begin(), half);
    const std::vector<Row> bottom(half, rows.end());
    placeBlock(compact, top, 0.0f, float(windowHeight));
    placeBlock(compact, bottom, 0.0f, blockHeight(bottom.size(), size));
    return compact;
}

} // namespace

// The strokes are as thick as the line width and reach half of it past a letter's outline.
float panelPadding(TextSize size) {
    return PADDING_PER_CAP * size.capHeight + strokeThickness(size);
}

float linesHeight(size_t lines, TextSize size) {
    return blockHeight(lines, size);
}

void placeLines(OverlayLayout& layout, const std::vector<std::string>& lines, float left,
                float top) {
    placeBlock(layout, oneLinePerRow(lines), left, top);
}

bool highlighted(const Panel& panel) {
    return std::any_of(panel.lines.begin(), panel.lines.end(),
                       [](const PlacedText& line) { return line.highlighted; });
}

std::vector<Panel> panelsOf(const OverlayLayout& layout) {
    std::vector<Panel> panels;
    size_t first = 0;
    for (size_t i = 0; i < layout.panels.size(); ++i) {
        const auto begin = layout.lines.begin() + std::ptrdiff_t(first);
        const auto end = layout.lines.begin() + std::ptrdiff_t(layout.panelLinesEnd[i]);
        panels.push_back({layout.panels[i], layout.size, {begin, end}});
        first = layout.panelLinesEnd[i];
    }
    return panels;
}

OverlayLayout keptInside(OverlayLayout layout, int windowWidth, int windowHeight) {
    for (OverlayBox& panel : layout.panels) {
        panel = {std::clamp(panel.left, 0, windowWidth), std::clamp(panel.bottom, 0, windowHeight),
                 std::clamp(panel.right, 0, windowWidth), std::clamp(panel.top, 0, windowHeight)};
    }
    return layout;
}

OverlayLayout layOutOverlay(const OverlayText& text, int windowWidth, int windowHeight) {
    const TextSize size = textSizeForWindowHeight(windowHeight);
    OverlayLayout list = listLayout(text, windowHeight, size);
    if (listFits(list, text, windowWidth)) {
        return list;
    }
    return keptInside(compactLayout(text, windowWidth, windowHeight, size), windowWidth,
                      windowHeight);
}
