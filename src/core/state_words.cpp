/*
 * Builds the setting texts afresh from the viewer state at each call.
 */
#include "core/state_words.h"

#include "core/viewer_state.h"

namespace {

constexpr int MS_PER_SECOND = 1000;

} // namespace

std::string detailLevelText() {
    return "Nivel de detalle: " + std::to_string(viewer.detailLevel);
}

std::string frameRateText() {
    const int interval = frameIntervalMs();
    // 20 ms gives 1000 / 20, \"50fps\"; exactly 1000 ms takes the second form, \"1s/frame)\".
    if (interval < MS_PER_SECOND) {
        return std::to_string(MS_PER_SECOND / interval) + "fps";
    }
    return std::to_string(interval / MS_PER_SECOND) + "s/frame)";
}
