// The frame: the display callback, which clears the window, draws the selected object and the
// overlays over it, swaps and drains the GL errors; and the frames drawn at once for a key, a
// saved picture or a written program.
#pragma once

#include <vector>

// One frame as the window shows it: RGB bytes, rows from the bottom as GL reads them.
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb; // empty when the window has no area
};

void renderFrame();
// Draws and shows a frame as renderFrame does, and returns its pixels.
FramePixels renderFrameAndRead();
// Draws and shows a frame as renderFrame does, its calls recorded whether the calls panel is on or
// not; false when the window cannot be drawn now.
bool renderRecordedFrame();

// Asks for a frame when the window would show other words of the state than it does: for the
// inputs that change what the overlay says without redrawing (the page keys).
void redrawIfShownStateChanged();

// Forgets the pictures the frames keep (outside the scissor rectangle, the overlays' panels): the
// frame just drawn may not have been drawn into buffers of the window's size.
void discardKeptPictures();

// A window destroyed by another client ends the program, with status 0, as the window manager's
// close does.
void endIfWindowDestroyed();
