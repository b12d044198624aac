#include "overlays/calls_panel.h"

#include "core/viewer_state.h"
#include "overlays/calls_text.h"
#include "overlays/overlay.h"

#include <GL/freeglut.h>
#include <algorithm>

const char* const CALLS_CUT_MARK = "/* ... */";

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

// The panel hangs from this corner.
struct PanelRoom {
    int right, top;
};

// Beside the state overlay while the panel fits there, else below it over the window's width.
PanelRoom roomFor(int panelWidth, int windowWidth, int windowHeight, const OverlayBox& overlay) {
    const bool overlayShown = overlay.left < overlay.right && overlay.bottom < overlay.top;
    if (!overlayShown || panelWidth <= windowWidth - overlay.right) {
        return {windowWidth, windowHeight};
    }
    return {windowWidth, overlay.bottom};
}

int linesThatFit(void* font, int top) {
    return std::max(0, (top - 2 * PADDING) / glutBitmapHeight(font));
}

} // namespace

OverlayLayout layOutCallsPanel(const std::vector<std::string>& lines, int windowWidth,
                               int windowHeight, const OverlayBox& overlayPanel) {
    void* font = FONTS[0];
    for (void* candidate : FONTS) {
        font = candidate;
        const PanelRoom room =
            roomFor(2 * PADDING + widestLine(font, lines), windowWidth, windowHeight, overlayPanel);
        if (linesThatFit(font, room.top) >= int(lines.size())) {
            break;
        }
    }
    std::vector<std::string> shown = lines;
    const int panelWidth = 2 * PADDING + widestLine(font, lines);
    const PanelRoom room = roomFor(panelWidth, windowWidth, windowHeight, overlayPanel);
    const int fitting = linesThatFit(font, room.top);
    if (fitting < int(shown.size())) {
        shown.resize(std::max(0, fitting));
        if (!shown.empty()) {
            shown.back() = CALLS_CUT_MARK;
        }
    }

    const int lineHeight = glutBitmapHeight(font);
    const int left = std::max(0, room.right - panelWidth);
    OverlayLayout layout{font, lineHeight, {}, {}, false};
    int lineTop = room.top - PADDING;
    for (const std::string& line : shown) {
        lineTop -= lineHeight;
        layout.lines.push_back(
            {line, left + PADDING, lineTop + lineHeight / DESCENT_PER_LINE_HEIGHT});
    }
    if (!shown.empty()) {
        layout.panel = {left, lineTop - PADDING, std::min(windowWidth, left + panelWidth),
                        room.top};
    }
    return layout;
}

void drawCallsPanel() {
    const OverlayBox overlay = viewer.showOverlay ? overlayPanelBox() : OverlayBox{0, 0, 0, 0};
    drawOverlayPanel(
        layOutCallsPanel(callsPanelLines(), viewer.windowWidth, viewer.windowHeight, overlay));
}
