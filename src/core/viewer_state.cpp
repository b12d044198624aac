/*
 * Defines the shared viewer record and derives the frame interval and movement from it.
 */
#include "core/viewer_state.h"

#include "core/edition.h"

#include <cstring>

const int FRAME_INTERVALS_MS[FRAME_RATE_COUNT] = {1,   2,   5,   10,   20,   50,
                                                  100, 200, 500, 1000, 2000, 5000};

// EDITION is constant-initialised, so it is safe to read here, before main.
ViewerState::ViewerState() : detailLevel(EDITION.defaultDetailLevel) {
    // Each copy takes four floats, the destination's size.
    std::memcpy(lightAmbient, EDITION.lightAmbient, sizeof lightAmbient);
    std::memcpy(lightSpecular, EDITION.lightSpecular, sizeof lightSpecular);
}

ViewerState viewer;

int frameIntervalMs() {
    // frameRateIndex must stay within 0 to 11; its initial 4 gives 20 ms.
    return FRAME_INTERVALS_MS[viewer.frameRateIndex];
}

bool somethingMoves() {
    return viewer.autoSpin || viewer.objectAnimating;
}
