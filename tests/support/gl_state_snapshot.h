// A wide snapshot of the GL state that drawing reads, taken by queries on the real context: for
// checks that a draw left everything as it found it, naming what it did not.
#pragma once

#include <map>
#include <string>
#include <vector>

using GlStateSnapshot = std::map<std::string, std::vector<float>>;

// Enables, stack depths, matrices, the current colour, normal and raster position, the materials
// of both faces, colour tracking, light 0 and the light model, blending, depth, polygon and
// rasterisation settings, viewport and scissor box.
GlStateSnapshot glStateSnapshot();

// The snapshot without what the last vertices drawn leave behind rather than a state set: the
// current colour, normal and raster position, and the materials. On Mesa a bracketed draw may
// leave those as its vertices set them (colour tracking writes the material, and nested attribute
// pushes do not always give the current colour back), so a check that a draw undid its own state
// changes compares the rest.
GlStateSnapshot withoutDrawnValues(GlStateSnapshot snapshot);

// The entries that differ, one per line ("GL_CURRENT_COLOR: 1 1 1 1 -> 0.1 0.1 0.1 1"); empty
// when the two agree.
std::string describeDifferences(const GlStateSnapshot& before, const GlStateSnapshot& after);
