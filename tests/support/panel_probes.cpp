/*
 * Draws the state overlay whatever its switch says, flattens panels into lines or bare strings,
 * and tells whether a colour or a point belongs to the panels' text or boxes. It keeps the panels'
 * own order throughout.
 */
#include "support/panel_probes.h"

#include "core/viewer_state.h"
#include "overlays/overlays.h"
#include "overlays/panels.h"

#include <algorithm>
#include <cstdlib>

void drawStateOverlay() {
    // The switch is turned on for this draw only and then put back, so the viewer's state stays as
    // the test set it.
    const bool shown = viewer.showOverlay;
    viewer.showOverlay = true;
    drawOverlays();
    viewer.showOverlay = shown;
}

std::vector<PlacedText> linesOf(const std::vector<Panel>& panels) {
    std::vector<PlacedText> lines;
    for (const Panel& panel : panels) {
        lines.insert(lines.end(), panel.lines.begin(), panel.lines.end());
    }
    return lines;
}

std::vector<std::string> textsOf(const std::vector<Panel>& panels) {
    std::vector<std::string> texts;
    for (const PlacedText& line : linesOf(panels)) {
        texts.push_back(line.text);
    }
    return texts;
}

bool isText(const Rgb& c) {
    constexpr int TOLERANCE = 6;
    return withinTolerance(c, {TEXT_COLOR[0], TEXT_COLOR[1], TEXT_COLOR[2]}, TOLERANCE);
}

bool inside(const OverlayBox& box, int x, int y) {
    // Left and bottom belong to the box, right and top do not: from 10 to 20 it holds x 10 to 19.
    return x >= box.left && x < box.right && y >= box.bottom && y < box.top;
}

bool insideAnyPanel(const std::vector<Panel>& panels, int x, int y) {
    return std::any_of(panels.begin(), panels.end(),
                       [&](const Panel& panel) { return inside(panel.box, x, y); });
}
