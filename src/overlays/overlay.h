// The overlay: the viewer's state and keys drawn over the object, for a class that cannot read
// the console beside the window. Dark text on a light translucent panel reads over any object.
#pragma once

// Draws the overlay over the frame in the back buffer, leaving all GL state as it found it.
void drawOverlay();

// Posts a redisplay while the overlay is shown and says something other than the state now holds:
// for the inputs that change what it shows without redrawing (the page keys).
void redrawOverlayIfStale();
