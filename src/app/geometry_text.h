// An X geometry as X itself reads it: [=][<width>][x<height>][{+-}<x>[{+-}<y>]]. Each part may
// stand alone, so a geometry can name a width, a height or an x offset without the rest.
#pragma once

#include <string>

// What a geometry names. Offsets written with a minus sign count from the screen's right and
// bottom edges and are kept negative, as X keeps them: x = -10 from "-10" is 10 pixels left of
// the right edge.
struct WindowGeometry {
    bool widthGiven = false;
    bool heightGiven = false;
    bool xGiven = false;
    bool yGiven = false;
    bool xFromRight = false;
    bool yFromBottom = false;
    unsigned int width = 0;
    unsigned int height = 0;
    int x = 0;
    int y = 0;
    bool operator==(const WindowGeometry&) const = default;
};

// Reads a geometry; one that is malformed anywhere names nothing. Numbers are read as Xlib
// reads them, wrapping at 32 bits, and a sign may follow the separator ("640x-5", "+-5"): the
// window's size is bounded later, where the window is made.
WindowGeometry parseGeometry(const std::string& text);
