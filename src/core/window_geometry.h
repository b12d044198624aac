// The window's size and position: 480 x 360 at (50, 50), unless GLUT's -geometry option names
// others. freeglut parses that option inside glutInit, but a size or position requested after it
// wins, and an option without a size leaves freeglut's size undefined; so the option is read
// from the command line before glutInit removes it, the way X reads a geometry.
#pragma once

#include <string>

// What a geometry names; offsets with a minus sign count from the screen's right and bottom edges.
struct WindowGeometry {
    bool sizeGiven = false;
    int width = 0;
    int height = 0;
    bool positionGiven = false;
    bool xFromRight = false;
    bool yFromBottom = false;
    int x = 0;
    int y = 0;
    bool operator==(const WindowGeometry&) const = default;
};

// Reads an X geometry, [=][<width>x<height>][{+-}<x>{+-}<y>]; a malformed one names nothing, and
// neither does a size with a zero in it.
WindowGeometry parseGeometry(const std::string& text);

// Keeps the last -geometry option of the command line. Called before glutInit, which consumes it.
void noteGeometryOption(int argc, char** argv);

// Requests the window's size and position from GLUT, the option's where it names them, and makes
// the viewer's window size the size requested.
void requestWindowGeometry();
