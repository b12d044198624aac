// The one rate at which the view zooms, shared by the Shift drag and the wheel.
#pragma once

#include <cmath>

constexpr double ZOOM_PIXELS_PER_E = 100.0; // pointer rise that multiplies the zoom by e

// What a rise of the pointer by this many pixels multiplies the zoom by; a fall divides it.
inline double zoomFactor(double pixelsUp) {
    return std::exp(pixelsUp / ZOOM_PIXELS_PER_E);
}
