// The calls panel: the OpenGL calls that make the frame, drawn as C beside the object, hung from
// the window's right edge and clear of the state overlay.
#pragma once

#include "overlays/calls_panel_lines.h"
#include "overlays/panel_layout.h"

#include <string>
#include <vector>

// Where the panel's lines go in a window of this size, in the overlays' type, given the state
// overlay's panels (none when it is off). Where they do not all fit, the panel keeps the lines the
// latest input changed and the object's own, drops the rest and says, in its first line, how many
// it dropped and where they all are.
std::vector<Panel> layOutCallsPanel(const std::vector<CallsPanelLine>& lines, int windowWidth,
                                    int windowHeight, const std::vector<Panel>& statePanels);

// "/* 31 lines cut: Ctrl+E writes them all */"
std::string callsCutLine(size_t cut);
