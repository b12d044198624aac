// The viewer's background as the tests see it, in-process and in a program's window alike: its
// grey, (0.9, 0.9, 0.9), in 8-bit levels, and what counts as it.
#pragma once

#include <cstdlib>
#include <vector>

constexpr int BACKGROUND_LEVEL = 230;
// Within two levels of it: what the rasterisers' rounding leaves of a clear.
constexpr int BACKGROUND_TOLERANCE = 2;

inline bool isBackgroundLevel(int r, int g, int b) {
    return std::abs(r - BACKGROUND_LEVEL) <= BACKGROUND_TOLERANCE &&
           std::abs(g - BACKGROUND_LEVEL) <= BACKGROUND_TOLERANCE &&
           std::abs(b - BACKGROUND_LEVEL) <= BACKGROUND_TOLERANCE;
}

// The pixels of RGB bytes, three to a pixel, that are not background.
inline int countNonBackground(const std::vector<unsigned char>& rgb) {
    int count = 0;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
        count += isBackgroundLevel(rgb[i], rgb[i + 1], rgb[i + 2]) ? 0 : 1;
    }
    return count;
}
