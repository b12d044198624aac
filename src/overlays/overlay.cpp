#include "overlays/overlay.h"

#include "core/viewer_state.h"
#include "overlays/overlay_layout.h"
#include "overlays/overlay_text.h"
#include "overlays/panels.h"

OverlayLayout overlayLayout() {
    return layOutOverlay(overlayText(), viewer.windowWidth, viewer.windowHeight);
}

void drawOverlayPanels(const OverlayLayout& layout) {
    beginPanels();
    drawPanels(panelsOf(layout), PanelWriting::Blended);
    endPanels();
}

void drawOverlay() {
    drawOverlayPanels(overlayLayout());
}
