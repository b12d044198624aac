// Left-button drags: orbit the camera and spin the object, or zoom when Shift is held.
#pragma once

void onMouse(int button, int state, int x, int y);
void onMotion(int x, int y);

// Ends the drag under way as its release does; nothing when there is none.
void endDrag();
