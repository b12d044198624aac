/*
 * Defines the single global viewer record: plain defaults come from the header, and the
 * constructor adds what depends on the interval table or the edition.
 */
#include "core/viewer_state.h"

#include "editions/edition.h"

#include <cmath>
#include <cstring>

// Milliseconds per frame; the starting index 4 picks 20 ms, or 50 frames a second.
const int FRAME_INTERVALS_MS[FRAME_RATE_COUNT] = {1,   2,   5,   10,   20,   50,
                                                  100, 200, 500, 1000, 2000, 5000};

// atan(1) is pi/4, so this is 180/pi, about 57.3.
const double DEG_PER_RAD = 45.0 / std::atan(1.0);

// EDITION is constant-initialised, so it is safe to read here, before main.
ViewerState::ViewerState()
    : frameIntervalMs(FRAME_INTERVALS_MS[frameRateIndex]), detailLevel(EDITION.defaultDetailLevel) {
    std::memcpy(lightAmbient, EDITION.lightAmbient, sizeof lightAmbient);
    std::memcpy(lightSpecular, EDITION.lightSpecular, sizeof lightSpecular);
}

ViewerState viewer;
