/*
 * Lays out the panels of the overlays that are on, sorts them into those the texture holds and
 * those to be drawn afresh, and draws them. The state overlay's panels come first, since the calls
 * panel's layout takes them as input. The words of each drawn frame are kept for
 * overlayWordsChanged to compare with.
 */
#include "overlays/overlays.h"

#include "core/viewer_state.h"
#include "overlays/calls_panel.h"
#include "overlays/calls_panel_lines.h"
#include "overlays/panel_texture.h"
#include "overlays/panels.h"
#include "overlays/state_overlay.h"
#include "overlays/state_overlay_text.h"

namespace {

// The words of the state overlay in the frame drawn last; nothing when it was off.
StateOverlayText shownText;

} // namespace

OverlayPanels overlayPanels() {
    OverlayPanels panels;
    if (viewer.showOverlay) {
        panels.state = stateOverlayPanels();
    }
    if (viewer.showCalls) {
        panels.calls = layOutCallsPanel(callsPanelLines(), viewer.windowWidth, viewer.windowHeight,
                                        panels.state);
    } else {
        forgetCallsPanelLines();
    }
    return panels;
}

void drawOverlays() {
    shownText = viewer.showOverlay ? stateOverlayText() : StateOverlayText{};
    OverlayPanels laidOut = overlayPanels();
    std::vector<Panel>& all = laidOut.state;
    all.insert(all.end(), laidOut.calls.begin(), laidOut.calls.end());
    const PanelsToShow panels = sortPanels(all);
    // Returning only after sortPanels matters: it has recorded a frame without panels, on which
    // settlePanelTexture lets the texture go.
    if (panels.empty()) {
        return;
    }
    beginPanels();
    drawPanelsShown(panels);
    endPanels();
}

bool overlayWordsChanged() {
    return viewer.showOverlay && stateOverlayText() != shownText;
}

void resetOverlays() {
    shownText = StateOverlayText{};
    forgetStateOverlayLayout();
    forgetCallsPanelLines();
    releasePanelTexture();
}
