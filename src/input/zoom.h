// The one rate at which the view zooms, and the one range it zooms in, shared by the Shift drag
// and the wheel.
#pragma once

#include "core/viewer_state.h"

#include <algorithm>
#include <cmath>

constexpr double ZOOM_PIXELS_PER_E = 100.0; // pointer rise that multiplies the zoom by e

// From an object shrunk to a few pixels to a detail a thousand times its start size. Without a
// limit the zoom reaches infinity or 0 in a few hundred wheel notches, where the projection can
// no longer be built (glFrustum and glOrtho refuse it) and no notch back brings the view back.
constexpr double MIN_ZOOM = START_ZOOM / 100.0;
constexpr double MAX_ZOOM = START_ZOOM * 1000.0;

// What a rise of the pointer by this many pixels multiplies the zoom by; a fall divides it.
inline double zoomFactor(double pixelsUp) {
    return std::exp(pixelsUp / ZOOM_PIXELS_PER_E);
}

// The zoom `from` after a rise of the pointer by `pixelsUp`, stopped at the ends of its range.
inline float zoomedBy(double from, double pixelsUp) {
    return float(std::clamp(from * zoomFactor(pixelsUp), MIN_ZOOM, MAX_ZOOM));
}
