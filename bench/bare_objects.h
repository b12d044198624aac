// The GL, GLU and GLUT calls that each catalogue object issues in the start-up state (faces on,
// lines off, smooth shading, material lighting), written out with no viewer around them: the
// bare work that a viewer frame is compared with.
#pragma once

#include <string>

// The bare draw of the catalogue entry with this display name in the linked edition, at the given
// tessellation; nullptr for a name it does not know.
using BareDraw = void (*)(int detailLevel);
BareDraw bareDrawFor(const std::string& name);
