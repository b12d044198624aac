#include "overlays/overlays.h"

#include "core/viewer_state.h"
#include "overlays/calls_panel.h"
#include "overlays/overlay.h"
#include "overlays/stroke_text.h"

#include <GL/freeglut.h>
#include <optional>

namespace {

struct ShownOverlays {
    std::optional<OverlayLayout> state, calls; // nothing where an overlay is off
    bool operator==(const ShownOverlays&) const = default;
};

ShownOverlays shown;
StrokeTextCache stateStrokes, callsStrokes;

ShownOverlays overlaysToShow() {
    ShownOverlays next;
    if (viewer.showOverlay) {
        next.state = overlayLayout();
    }
    if (viewer.showCalls) {
        next.calls = callsPanelLayout();
    }
    return next;
}

} // namespace

void drawOverlays() {
    ShownOverlays next = overlaysToShow();
    if (next.state) {
        drawOverlayPanel(*next.state, stateStrokes);
    }
    if (next.calls) {
        drawOverlayPanel(*next.calls, callsStrokes);
    }
    shown = std::move(next);
}

bool overlaysChangedSinceShown() {
    return overlaysToShow() != shown;
}

void redrawOverlaysIfStale() {
    if ((viewer.showOverlay || viewer.showCalls) && viewer.windowActive &&
        overlaysChangedSinceShown()) {
        glutPostRedisplay();
    }
}
