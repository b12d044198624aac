// The window's own callbacks: a new size, and a change of whether it is shown.
#pragma once

void onReshape(int width, int height);
// Ends the program, with status 0, when the window has gone.
void onWindowStatus(int state);
