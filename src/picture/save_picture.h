// Ctrl+S: the window as it is shown, saved as a new PNG file in the current directory.
#pragma once

// Draws a frame, writes what it shows (the overlay included while it is on) and reports the file's
// name, or why nothing was saved; the viewer's state stays as it was either way.
void savePicture();
