// Builds projection, camera, spin and light position from the viewer state.
#pragma once

void applyView();
