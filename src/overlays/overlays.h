// The overlays in the frame: the state overlay (h) and the calls panel (g), each drawn while it
// is on, and what the frame drawn last showed of them.
#pragma once

// Draws the overlays that are on over the frame in the back buffer, and notes what it shows.
void drawOverlays();

// Whether the next frame would show the overlays otherwise than the last frame did: one switched
// on or off, other words, another place. With the scissor test on, that frame has to cover the
// whole window, since the scissored frames after it leave the panels outside the rectangle as it
// draws them.
bool overlaysChangedSinceShown();

// Posts a redisplay while an overlay is on and would change: for the inputs that change what it
// shows without redrawing (the page keys).
void redrawOverlaysIfStale();
