// Special keys: the camera circle, the spin, the frame rate, Alt+F4 and F11 (full screen).
#pragma once

#include <string>

void onSpecialKey(int key, int x, int y);

// The report of the frame interval, "50fps" or "2s/frame)".
std::string frameRateText();
