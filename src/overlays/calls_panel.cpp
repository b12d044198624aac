#include "overlays/calls_panel.h"

#include "core/viewer_state.h"
#include "overlays/calls_text.h"
#include "overlays/overlay.h"

#include <GL/freeglut.h>
#include <algorithm>

const char* const CALLS_CUT_MARK = "/* ... (cut) */";

namespace {

// Largest first; the smaller one where the larger does not show every line.
void* const FONTS[] = {GLUT_BITMAP_HELVETICA_12, GLUT_BITMAP_HELVETICA_10};
constexpr int PADDING = 4; // between the panel's edges and the text
// GLUT's bitmap fonts reach about a fifth of their line height below the baseline.
constexpr int DESCENT_PER_LINE_HEIGHT = 5;

int widestLine(void* font, const std::vector<std::string>& lines) {
    int widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(
            widest, glutBitmapLength(font, reinterpret_cast<const unsigned char*>(line.c_str())));
    }
    return widest;
}

int linesThatFit(void* font, int top) {
    return std::max(0, (top - 2 * PADDING) / glutBitmapHeight(font));
}

// Where the panel may go: right of `left` and below `top`, hung from the window's right edge.
struct PanelRoom {
    int left, top;
};

// Beside the state overlay where the panel is as narrow as the room there, else wherever more of
// its lines show: below the overlay over the window's width, or beside it with the long lines
// running out of the window.
PanelRoom roomFor(void* font, int panelWidth, int windowWidth, int windowHeight,
                  const OverlayBox& overlay) {
    if (overlay.left >= overlay.right || overlay.bottom >= overlay.top) {
        return {0, windowHeight};
    }
    const PanelRoom beside = {overlay.right, windowHeight};
    const PanelRoom below = {0, overlay.bottom};
    if (panelWidth <= windowWidth - overlay.right) {
        return beside;
    }
    return linesThatFit(font, below.top) >= linesThatFit(font, beside.top) ? below : beside;
}

struct PanelPlace {
    void* font;
    int width;
    PanelRoom room;
};

// The largest font that shows every line, or else the smallest.
PanelPlace placePanel(const std::vector<std::string>& lines, int windowWidth, int windowHeight,
                      const OverlayBox& overlay) {
    PanelPlace place{};
    for (void* font : FONTS) {
        const int width = 2 * PADDING + widestLine(font, lines);
        place = {font, width, roomFor(font, width, windowWidth, windowHeight, overlay)};
        if (linesThatFit(font, place.room.top) >= int(lines.size())) {
            break;
        }
    }
    return place;
}

} // namespace

OverlayLayout layOutCallsPanel(const std::vector<std::string>& lines, int windowWidth,
                               int windowHeight, const OverlayBox& overlayPanel) {
    const PanelPlace place = placePanel(lines, windowWidth, windowHeight, overlayPanel);
    std::vector<std::string> shown = lines;
    const int fitting = linesThatFit(place.font, place.room.top);
    if (fitting < int(shown.size())) {
        shown.resize(fitting);
        if (!shown.empty()) {
            shown.back() = CALLS_CUT_MARK;
        }
    }

    const int lineHeight = glutBitmapHeight(place.font);
    const int left = std::max(place.room.left, windowWidth - place.width);
    OverlayLayout layout{place.font, lineHeight, {}, {}, false};
    int lineTop = place.room.top - PADDING;
    for (const std::string& line : shown) {
        lineTop -= lineHeight;
        layout.lines.push_back(
            {line, left + PADDING, lineTop + lineHeight / DESCENT_PER_LINE_HEIGHT});
    }
    if (!shown.empty()) {
        layout.panel = {left, lineTop - PADDING, std::min(windowWidth, left + place.width),
                        place.room.top};
    }
    return layout;
}

void drawCallsPanel() {
    const OverlayBox overlay = viewer.showOverlay ? overlayPanelBox() : OverlayBox{0, 0, 0, 0};
    drawOverlayPanel(
        layOutCallsPanel(callsPanelLines(), viewer.windowWidth, viewer.windowHeight, overlay));
}
