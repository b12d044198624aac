#include "overlays/calls_panel.h"

#include "core/viewer_state.h"
#include "overlays/calls_text.h"
#include "overlays/overlay.h"
#include "overlays/stroke_text.h"

#include <algorithm>
#include <cmath>

const char* const CALLS_CUT_MARK = "/* ... (cut) */";

namespace {

// The window rows free for the panel: below the overlay's panels that reach into its columns
// from the top half of the window, above those that do from the bottom half.
struct Room {
    float bottom, top;
};

Room roomBeside(const std::vector<OverlayBox>& overlayPanels, int left, int windowHeight) {
    Room room{0.0f, float(windowHeight)};
    for (const OverlayBox& panel : overlayPanels) {
        if (panel.right <= left) {
            continue;
        }
        if (panel.bottom + panel.top >= windowHeight) {
            room.top = std::min(room.top, float(panel.bottom));
        } else {
            room.bottom = std::max(room.bottom, float(panel.top));
        }
    }
    return room;
}

// The panel may take this share of the window's width, and shrinks its type for more lines down
// to capitals of this height (those of the small bitmap type it had); smaller, it drops lines.
constexpr float MAX_WIDTH_SHARE = 0.75f;
constexpr float SMALLEST_CAP_HEIGHT = 7.0f;
constexpr float SHRINK_STEP = 0.9f;

size_t linesThatFit(const Room& room, TextSize size) {
    size_t lines = 0;
    while (linesHeight(lines + 1, size) <= room.top - room.bottom) {
        ++lines;
    }
    return lines;
}

struct Place {
    TextSize size;
    int left;
    Room room;
    size_t fitting;
};

Place placeIn(const std::vector<std::string>& lines, int windowWidth, int windowHeight,
              const std::vector<OverlayBox>& overlayPanels, TextSize size) {
    float widest = 0.0f;
    for (const std::string& line : lines) {
        widest = std::max(widest, textWidth(line, size));
    }
    const float width = 2.0f * panelPadding(size) + widest;
    const int left = std::max(0, int(std::floor(float(windowWidth) - width)));
    const Room room = roomBeside(overlayPanels, left, windowHeight);
    return {size, left, room, linesThatFit(room, size)};
}

// In the size the window's height gives, or smaller where that shows more of the calls or keeps
// the panel narrower, down to the smallest.
Place placePanel(const std::vector<std::string>& lines, int windowWidth, int windowHeight,
                 const std::vector<OverlayBox>& overlayPanels) {
    TextSize size = textSizeForWindowHeight(windowHeight);
    Place place = placeIn(lines, windowWidth, windowHeight, overlayPanels, size);
    const auto placed = [&] {
        return place.fitting >= lines.size() &&
               float(windowWidth - place.left) <= MAX_WIDTH_SHARE * float(windowWidth);
    };
    while (!placed() && size.capHeight * SHRINK_STEP >= SMALLEST_CAP_HEIGHT) {
        size = shrunk(size, SHRINK_STEP);
        place = placeIn(lines, windowWidth, windowHeight, overlayPanels, size);
    }
    return place;
}

} // namespace

OverlayLayout layOutCallsPanel(const std::vector<std::string>& lines, int windowWidth,
                               int windowHeight, const std::vector<OverlayBox>& overlayPanels) {
    const Place place = placePanel(lines, windowWidth, windowHeight, overlayPanels);
    const size_t fitting = place.fitting;
    std::vector<std::string> shown = lines;
    if (fitting < shown.size()) {
        shown.resize(fitting);
        if (!shown.empty()) {
            shown.back() = CALLS_CUT_MARK;
        }
    }
    OverlayLayout layout{place.size, {}, {}, false, {}};
    placeLines(layout, shown, float(place.left), place.room.top);
    return keptInside(layout, windowWidth, windowHeight);
}

OverlayLayout callsPanelLayout() {
    const std::vector<OverlayBox> overlay =
        viewer.showOverlay ? overlayLayout().panels : std::vector<OverlayBox>{};
    return layOutCallsPanel(callsPanelLines(), viewer.windowWidth, viewer.windowHeight, overlay);
}

void drawCallsPanel() {
    drawOverlayPanels(callsPanelLayout());
}
