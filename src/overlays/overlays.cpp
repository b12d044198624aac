#include "overlays/overlays.h"

#include "core/viewer_state.h"
#include "overlays/calls_lines.h"
#include "overlays/calls_panel.h"
#include "overlays/overlay.h"
#include "overlays/overlay_text.h"
#include "overlays/panel_texture.h"
#include "overlays/panels.h"

namespace {

// The words of the state overlay in the frame drawn last; nothing when it was off.
OverlayText shownText;

std::vector<Panel> panelsToShow() {
    std::vector<Panel> panels;
    std::vector<OverlayBox> stateBoxes;
    if (viewer.showOverlay) {
        const OverlayLayout state = overlayLayout();
        stateBoxes = state.panels;
        panels = panelsOf(state);
    }
    if (viewer.showCalls) {
        const OverlayLayout calls = layOutCallsPanel(callsPanelLines(), viewer.windowWidth,
                                                     viewer.windowHeight, stateBoxes);
        const std::vector<Panel> own = panelsOf(calls);
        panels.insert(panels.end(), own.begin(), own.end());
    } else {
        forgetCallsPanelLines();
    }
    return panels;
}

} // namespace

void drawOverlays() {
    shownText = viewer.showOverlay ? overlayText() : OverlayText{};
    const PanelsToShow panels = sortPanels(panelsToShow());
    if (panels.empty()) {
        return;
    }
    beginPanels();
    drawPanelsShown(panels);
    endPanels();
}

void settleOverlays() {
    settlePanelTexture();
}

void discardSettledOverlays() {
    releasePanelTexture();
}

bool overlayWordsChanged() {
    return viewer.showOverlay && overlayText() != shownText;
}
