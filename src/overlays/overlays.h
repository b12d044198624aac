// The overlays in the frame: the state overlay (h) and the calls panel (g), each drawn while it
// is on, and what the frame drawn last showed of them.
#pragma once

// A frame's overlays, in three steps. Lays them out as the state now says: true when they would
// show otherwise than in the last frame.
bool layOutOverlays();
// Draws what changed in them into their texture, through the back buffer: before the frame's
// clear, and in a frame that covers the whole window if they changed.
void prepareOverlays();
// Lays them over the frame in the back buffer.
void drawOverlays();

// Whether the next frame would show the overlays otherwise than the last frame did: one switched
// on or off, other words, another place. With the scissor test on, that frame has to cover the
// whole window, since the scissored frames after it leave the panels outside the rectangle as it
// draws them; and only such a frame may prepare the overlays anew.
bool overlaysChangedSinceShown();

// Posts a redisplay while an overlay is on and would change: for the inputs that change what it
// shows without redrawing (the page keys), and for the errors that a frame names after its
// overlays were laid out.
void redrawOverlaysIfStale();
