// The overlay: the viewer's state and keys drawn over the object, for a class that cannot read
// the console beside the window. Dark text on a light translucent panel reads over any object.
#pragma once

// What the frame loop calls after the object: draws the overlay when it is on, and notes what the
// frame shows either way.
void drawOverlays();

// Draws the overlay over the frame in the back buffer, clipped by the scissor test as the frame
// is, leaving all GL state as it found it.
void drawOverlay();

// Whether the next frame would show the overlay otherwise than the last frame did: on or off,
// other words, another place. With the scissor test on, that frame has to cover the whole window,
// since the scissored frames after it leave the panels outside the rectangle as it draws them.
bool overlaysChangedSinceShown();

// Posts a redisplay while the overlay is on and would change: for the inputs that change what it
// shows without redrawing (the page keys).
void redrawOverlayIfStale();
