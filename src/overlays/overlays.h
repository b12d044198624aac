// The overlays in the frame: the state overlay (h) and the calls panel (g), each drawn while it
// is on, over the whole window.
#pragma once

// Lays the overlays out as the state and the frame's recorded calls now say, and draws them over
// the frame in the back buffer. After the frame's object: the calls panel lists its calls.
void drawOverlays();

// After the frame's swap: keeps what the overlays showed for the frames that follow.
void settleOverlays();

// Forgets what the overlays kept: the frame just drawn may not have been drawn into buffers of the
// window's size.
void discardSettledOverlays();

// Whether the state overlay is on and would now show other words than in the frame drawn last: the
// page keys change what it says without redrawing, and a frame names its errors after its
// overlays were laid out.
bool overlayWordsChanged();
