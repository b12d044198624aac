#include "overlays/overlay_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The list may take this share of the window's width; wider, it would hide part of the object.
constexpr float LIST_MAX_WIDTH_SHARE = 0.4f;
constexpr float PADDING_PER_CAP = 0.5f;  // between a panel's edges and its text
constexpr float ITEM_GAP_PER_CAP = 1.5f; // between two state lines side by side
// A window too small for the compact form shrinks its type in these steps, down to capitals
// that are still strokes rather than dots.
constexpr float SHRINK_STEP = 0.9f;
constexpr float SMALLEST_CAP_HEIGHT = 2.0f;

// The strokes are as thick as the line width and reach half of it past a letter's outline.
float padding(TextSize size) {
    return PADDING_PER_CAP * size.capHeight + strokeThickness(size);
}

float widest(const std::vector<std::string>& lines, TextSize size) {
    float width = 0.0f;
    for (const std::string& line : lines) {
        width = std::max(width, textWidth(line, size));
    }
    return width;
}

// Whole pixels keep the strokes of every line on the same rows of the pixel grid.
PlacedText placed(const std::string& text, float x, float baseline) {
    return {text, std::round(x), std::round(baseline)};
}

OverlayBox panelBox(float width, float bottom, float top) {
    return {0, int(std::floor(bottom)), int(std::ceil(width)), int(std::ceil(top))};
}

// The list: the state lines, half a line of space, the key lines, from the top-left corner down.
OverlayLayout listLayout(const OverlayText& text, int windowHeight, TextSize size) {
    OverlayLayout layout{size, {}, {}, true};
    const float pad = padding(size);
    float baseline = float(windowHeight) - pad - ascent(size);
    for (const std::string& line : text.stateLines) {
        layout.lines.push_back(placed(line, pad, baseline));
        baseline -= lineHeight(size);
    }
    baseline -= lineHeight(size) / 2.0f;
    for (const std::string& line : text.keyLines) {
        layout.lines.push_back(placed(line, pad, baseline));
        baseline -= lineHeight(size);
    }
    const float lastBaseline = baseline + lineHeight(size);
    const float width =
        2.0f * pad + std::max(widest(text.stateLines, size), widest(text.keyLines, size));
    layout.panels.push_back(
        panelBox(width, lastBaseline - descent(size) - pad, float(windowHeight)));
    return layout;
}

bool listFits(const OverlayLayout& layout, int windowWidth) {
    const OverlayBox& panel = layout.panels.front();
    return float(panel.right) <= LIST_MAX_WIDTH_SHARE * float(windowWidth) && panel.bottom >= 0;
}

// Lines side by side, as many to a row as the width holds; a line wider than that has a row of
// its own.
using Row = std::vector<std::string>;

std::vector<Row> flowIntoRows(const std::vector<std::string>& lines, float width, TextSize size) {
    std::vector<Row> rows;
    float rowWidth = 0.0f;
    const float gap = ITEM_GAP_PER_CAP * size.capHeight;
    for (const std::string& line : lines) {
        const float lineWidth = textWidth(line, size);
        if (rows.empty() || rowWidth + gap + lineWidth > width) {
            rows.emplace_back();
            rowWidth = lineWidth;
        } else {
            rowWidth += gap + lineWidth;
        }
        rows.back().push_back(line);
    }
    return rows;
}

float stripHeight(size_t rows, TextSize size) {
    return rows == 0 ? 0.0f
                     : 2.0f * padding(size) + ascent(size) + descent(size) +
                           float(rows - 1) * lineHeight(size);
}

// Rows from `firstBaseline` down, on a panel from `bottom` to `top`.
void placeStrip(OverlayLayout& layout, const std::vector<Row>& rows, float firstBaseline,
                float bottom, float top) {
    const TextSize size = layout.size;
    const float pad = padding(size);
    const float gap = ITEM_GAP_PER_CAP * size.capHeight;
    float baseline = firstBaseline;
    float widestRow = 0.0f;
    for (const Row& row : rows) {
        float x = pad;
        for (const std::string& line : row) {
            layout.lines.push_back(placed(line, x, baseline));
            x += textWidth(line, size) + gap;
        }
        widestRow = std::max(widestRow, x - gap + pad);
        baseline -= lineHeight(size);
    }
    layout.panels.push_back(panelBox(widestRow, bottom, top));
}

struct CompactLayout {
    OverlayLayout layout;
    bool fits;
};

// The first half of the rows (the larger, when they are odd) along the top edge, the rest along
// the bottom edge.
CompactLayout compactLayout(const OverlayText& text, int windowWidth, int windowHeight,
                            TextSize size) {
    CompactLayout compact{{size, {}, {}, false}, true};
    const float pad = padding(size);
    const float rowWidth = float(windowWidth) - 2.0f * pad;
    const std::vector<Row> rows = flowIntoRows(text.stateLines, rowWidth, size);
    const auto half = rows.begin() + std::ptrdiff_t((rows.size() + 1) / 2);
    const std::vector<Row> top(rows.begin(), half);
    const std::vector<Row> bottom(half, rows.end());
    const float height = float(windowHeight);
    placeStrip(compact.layout, top, height - pad - ascent(size),
               height - stripHeight(top.size(), size), height);
    if (!bottom.empty()) {
        const float bottomHeight = stripHeight(bottom.size(), size);
        placeStrip(compact.layout, bottom, bottomHeight - pad - ascent(size), 0.0f, bottomHeight);
    }
    compact.fits = widest(text.stateLines, size) <= rowWidth &&
                   stripHeight(top.size(), size) + stripHeight(bottom.size(), size) <= height;
    return compact;
}

} // namespace

OverlayLayout layOutOverlay(const OverlayText& text, int windowWidth, int windowHeight) {
    TextSize size = textSizeForWindowHeight(windowHeight);
    OverlayLayout list = listLayout(text, windowHeight, size);
    if (listFits(list, windowWidth)) {
        return list;
    }
    CompactLayout compact = compactLayout(text, windowWidth, windowHeight, size);
    while (!compact.fits && size.capHeight * SHRINK_STEP >= SMALLEST_CAP_HEIGHT) {
        size = shrunk(size, SHRINK_STEP);
        compact = compactLayout(text, windowWidth, windowHeight, size);
    }
    return compact.layout;
}
