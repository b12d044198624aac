// What the window shows outside the scissor rectangle: the picture of a frame drawn over the
// whole window when the rectangle went on or the window last changed size, without the overlays.
// Each scissored frame lays it over the window before drawing inside the rectangle, so that
// nothing drawn later outside the rectangle stays there, neither the object nor an overlay that
// has gone or shrunk; and no frame relies on what a swap leaves in the back buffer.
#pragma once

#include <functional>

// Whether the picture kept is as large as the window.
bool backdropFitsWindow();

// Keeps the picture that `drawFrame` draws over the whole window, the scissor test off meanwhile.
void keepBackdrop(const std::function<void()>& drawFrame);

// Lays the picture kept over the whole window, leaving the GL state as it was.
void showBackdrop();

void releaseBackdrop();
