// Builds the viewport, projection, camera, spin and light position from the viewer state.
#pragma once

namespace recorded {

// Rebuilds the view from the state and asks for a redisplay; nothing while the window has no area.
void applyView();

} // namespace recorded
using namespace recorded;
