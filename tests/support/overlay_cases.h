// The overlay's text as a table of states, for the tests of both editions: each case changes the
// state from the start and names the lines that then differ from the start's.
#pragma once

#include "core/viewer_state.h"

#include <map>
#include <string>
#include <vector>

using OverlayLines = std::vector<std::string>;
using ChangedLines = std::map<size_t, std::string>;

struct OverlayStateCase {
    const char* what;
    void (*change)();
    ChangedLines changedLines;
};

// The switches both editions have, each turned away from its start-up setting.
inline void flipSharedSwitches() {
    viewer.perspective = false;
    viewer.filledFaces = false;
    viewer.showLines = true;
    viewer.smoothShading = false;
    viewer.antialiasing = true;
    viewer.transparency = true;
    viewer.scissorTest = true;
    viewer.lightFixedToCamera = false;
    viewer.autoSpin = true;
}

// What the overlay then says: its switch lines follow the object's line, in this order.
inline const ChangedLines SHARED_SWITCHES_FLIPPED = {
    {1, "[p] Ortogonal"},    {2, "[f] Sin Relleno"},
    {3, "[l] Lineas"},       {4, "[s] Facetado"},
    {5, "[a] Antialiasing"}, {6, "[t] Transparencia"},
    {7, "[k] Scissor"},      {8, "[j] Luz fija en el espacio"},
    {9, "[r] Gira"},
};

inline ChangedLines withLine(ChangedLines lines, size_t index, const std::string& line) {
    lines[index] = line;
    return lines;
}

inline OverlayLines expectedOverlayLines(OverlayLines start, const OverlayStateCase& c) {
    for (const auto& [index, line] : c.changedLines) {
        start[index] = line;
    }
    return start;
}
