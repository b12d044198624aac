// The window's size and position: 480 x 360 at (50, 50), unless GLUT's -geometry option names
// others, and never larger than X and the GL can draw. freeglut parses that option inside
// glutInit, but a size or position requested after it wins, and an option without a size leaves
// freeglut's size undefined; so the option is read from the command line before glutInit removes
// it, the way X reads a geometry.
#pragma once

#include "app/geometry_text.h"

// Keeps the last -geometry option of the command line. Called before glutInit, which consumes it.
void noteGeometryOption(int argc, char** argv);

// Requests the window's size and position from GLUT, the option's where it names them, and makes
// the viewer's window size the size requested. A side the option gives as 0 keeps its default; a
// side larger than X can make is cut to the largest it can.
void requestWindowGeometry();

struct WindowSize {
    int width;
    int height;
    bool operator==(const WindowSize&) const = default;
};

// The largest window that X and, once a context is current, the GL can draw whole; `size` where
// it is no larger.
WindowSize drawableWindowSize(WindowSize size);
