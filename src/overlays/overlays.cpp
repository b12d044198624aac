/*
 * Carries the overlays through a frame in two snapshots: layOutOverlays fills laidOut,
 * prepareOverlays makes it shown and sorts its panels into shownPanels, and drawOverlays draws
 * from shownPanels alone. The three therefore run in that order. Staleness is a new layout
 * compared with shown, and leaves both snapshots untouched.
 */
#include "overlays/overlays.h"

#include "core/viewer_state.h"
#include "overlays/calls_panel.h"
#include "overlays/calls_text.h"
#include "overlays/overlay.h"
#include "overlays/panel_texture.h"
#include "overlays/panels.h"

#include <GL/freeglut.h>
#include <optional>

namespace {

struct ShownOverlays {
    std::optional<OverlayLayout> state, calls; // nothing where an overlay is off
    bool operator==(const ShownOverlays&) const = default;
};

ShownOverlays shown, laidOut;
PanelsToShow shownPanels;

ShownOverlays overlaysToShow() {
    ShownOverlays next;
    if (viewer.showOverlay) {
        next.state = overlayLayout();
    }
    if (viewer.showCalls) {
        // Beside the state overlay's panels as laid out just now.
        const std::vector<OverlayBox> beside =
            next.state ? next.state->panels : std::vector<OverlayBox>{};
        next.calls =
            layOutCallsPanel(callsPanelLines(), viewer.windowWidth, viewer.windowHeight, beside);
    }
    return next;
}

std::vector<Panel> everyPanelOf(const ShownOverlays& overlays) {
    std::vector<Panel> panels;
    for (const std::optional<OverlayLayout>& layout : {overlays.state, overlays.calls}) {
        if (layout) {
            const std::vector<Panel> own = panelsOf(*layout);
            panels.insert(panels.end(), own.begin(), own.end());
        }
    }
    return panels;
}

} // namespace

bool layOutOverlays() {
    laidOut = overlaysToShow();
    return laidOut != shown;
}

void prepareOverlays() {
    // Takes the layout already compared, not a new one: words that change later in the frame then
    // differ from shown and count as stale.
    shown = laidOut;
    shownPanels = updatePanelTexture(everyPanelOf(shown));
}

void drawOverlays() {
    // Without panels, GL's state need not be saved and restored.
    if (shownPanels.fromTexture.empty() && shownPanels.afresh.empty()) {
        return;
    }
    beginPanels();
    drawPanelTexture(shownPanels.fromTexture);
    if (!shownPanels.afresh.empty()) {
        drawPanels(shownPanels.afresh, PanelWriting::Blended);
    }
    endPanels();
}

bool overlaysChangedSinceShown() {
    return overlaysToShow() != shown;
}

void redrawOverlaysIfStale() {
    // The cheap tests come first, since the comparison lays the overlays out again. With both off
    // nothing is posted, even if shown still holds one.
    if ((viewer.showOverlay || viewer.showCalls) && viewer.windowActive &&
        overlaysChangedSinceShown()) {
        glutPostRedisplay();
    }
}
