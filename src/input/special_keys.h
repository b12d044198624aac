// Special keys: the camera circle, the spin, the frame rate and Alt+F4.
#pragma once

void onSpecialKey(int key, int x, int y);
