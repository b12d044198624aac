#include "overlays/state_overlay.h"

#include "core/viewer_state.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The list may take this share of the window's width; wider, it would hide part of the object.
constexpr float LIST_MAX_WIDTH_SHARE = 0.4f;

float widest(const std::vector<std::string>& lines, TextSize size) {
    float width = 0.0f;
    for (const std::string& line : lines) {
        width = std::max(width, textWidth(line, size));
    }
    return width;
}

// The list: the state lines, half a line of space, the key lines, from the top-left corner down.
std::vector<Panel> listLayout(const StateOverlayText& text, int windowHeight, TextSize size) {
    std::vector<Panel> panels;
    const float top = float(windowHeight);
    placeRows(panels, oneLinePerRow(text.stateLines), size, 0.0f, top);
    const float keysTop = top - blockHeight(text.stateLines.size(), size) - lineHeight(size) / 2.0f;
    placeRows(panels, oneLinePerRow(text.keyLines), size, 0.0f, keysTop);
    return panels;
}

bool listFits(const std::vector<Panel>& list, const StateOverlayText& text, int windowWidth,
              TextSize size) {
    const float width = 2.0f * panelPadding(size) +
                        std::max(widest(text.stateLines, size), widest(text.keyLines, size));
    return width <= LIST_MAX_WIDTH_SHARE * float(windowWidth) && list.back().box.bottom >= 0;
}

// The first half of the rows (the larger, when they are odd) along the top edge, the rest along
// the bottom edge.
std::vector<Panel> compactLayout(const StateOverlayText& text, int windowWidth, int windowHeight,
                                 TextSize size) {
    std::vector<Panel> panels;
    const float widthForRows = float(windowWidth) - 2.0f * panelPadding(size);
    const std::vector<Row> rows = flowIntoRows(text.stateLines, widthForRows, size);
    const auto half = rows.begin() + std::ptrdiff_t((rows.size() + 1) / 2);
    const std::vector<Row> top(rows.begin(), half);
    const std::vector<Row> bottom(half, rows.end());
    placeRows(panels, top, size, 0.0f, float(windowHeight));
    placeRows(panels, bottom, size, 0.0f, blockHeight(bottom.size(), size));
    return panels;
}

// Laying out measures every line in every size it tries. The words and the window decide it
// alone, and in most frames they stay the same: the layout is kept until they change.
struct KeptLayout {
    struct Input {
        StateOverlayText text;
        int windowWidth, windowHeight;
        bool operator==(const Input&) const = default;
    };
    std::optional<Input> laidOutFor;
    std::vector<Panel> panels;
};

KeptLayout kept;

} // namespace

std::vector<Panel> layOutStateOverlay(const StateOverlayText& text, int windowWidth,
                                      int windowHeight) {
    const TextSize size = textSizeForWindowHeight(windowHeight);
    std::vector<Panel> list = listLayout(text, windowHeight, size);
    if (listFits(list, text, windowWidth, size)) {
        return list;
    }
    return keptInside(compactLayout(text, windowWidth, windowHeight, size), windowWidth,
                      windowHeight);
}

const std::vector<Panel>& stateOverlayPanels() {
    KeptLayout::Input input{stateOverlayText(), viewer.windowWidth, viewer.windowHeight};
    if (input != kept.laidOutFor) {
        kept.panels = layOutStateOverlay(input.text, input.windowWidth, input.windowHeight);
        kept.laidOutFor = std::move(input);
    }
    return kept.panels;
}

void forgetStateOverlayLayout() {
    kept = KeptLayout{};
}
