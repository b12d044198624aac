// The mouse wheel: one notch zooms in or out about the target, as far as a short Shift drag,
// and does nothing at a limit of the zoom.
#pragma once

// freeglut reports the wheel to the mouse callback as two buttons of its own while no wheel
// callback is registered.
bool isWheelButton(int button);

// Handles one report of those buttons: each notch arrives as a press and a release.
void onWheelButton(int button, int state);
