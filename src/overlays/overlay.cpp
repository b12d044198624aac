#include "overlays/overlay.h"

#include "core/viewer_state.h"
#include "overlays/overlay_layout.h"
#include "overlays/overlay_text.h"
#include "overlays/panels.h"

#include <optional>
#include <utility>

namespace {

struct LayoutInput {
    OverlayText text;
    int windowWidth, windowHeight;
    bool operator==(const LayoutInput&) const = default;
};

} // namespace

// Laying out measures every line in every size it tries. The words and the window decide it
// alone, and in most frames they stay the same: the layout is kept until they change.
OverlayLayout overlayLayout() {
    static std::optional<LayoutInput> laidOutFor;
    static OverlayLayout layout;
    LayoutInput input{overlayText(), viewer.windowWidth, viewer.windowHeight};
    if (input != laidOutFor) {
        layout = layOutOverlay(input.text, input.windowWidth, input.windowHeight);
        laidOutFor = std::move(input);
    }
    return layout;
}

void drawOverlayPanels(const OverlayLayout& layout) {
    beginPanels();
    drawPanels(panelsOf(layout), PanelWriting::Blended);
    endPanels();
}

void drawOverlay() {
    drawOverlayPanels(overlayLayout());
}
