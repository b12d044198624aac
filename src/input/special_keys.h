// Special keys: the camera circle, the spin, the frame rate, Alt+F4 and F11 (full screen).
#pragma once

void onSpecialKey(int key, int x, int y);
