// GLUT's -geometry option as X reads it: size, position, offsets from the far edges, and the
// malformed options that name nothing (freeglut itself leaves its size undefined for them).
#include "core/window_geometry.h"

#include <gtest/gtest.h>

#include <ostream>

// Found by gtest through the argument's namespace, the global one.
std::ostream& operator<<(std::ostream& out, const WindowGeometry& g) {
    return out << "size " << g.sizeGiven << " " << g.width << "x" << g.height << ", position "
               << g.positionGiven << " " << (g.xFromRight ? "-" : "+") << g.x
               << (g.yFromBottom ? "-" : "+") << g.y;
}

namespace {

WindowGeometry size(int width, int height) {
    WindowGeometry g;
    g.sizeGiven = true;
    g.width = width;
    g.height = height;
    return g;
}

WindowGeometry at(WindowGeometry g, bool xFromRight, int x, bool yFromBottom, int y) {
    g.positionGiven = true;
    g.xFromRight = xFromRight;
    g.x = x;
    g.yFromBottom = yFromBottom;
    g.y = y;
    return g;
}

struct GeometryCase {
    const char* text;
    WindowGeometry expected;
};

const GeometryCase GEOMETRY_CASES[] = {
    {"960x720+10+10", at(size(960, 720), false, 10, false, 10)},
    {"640x480+100+100", at(size(640, 480), false, 100, false, 100)},
    {"640X480", size(640, 480)},
    {"=200x100", size(200, 100)},
    {"+7+9", at({}, false, 7, false, 9)},
    {"300x200-0-0", at(size(300, 200), true, 0, true, 0)},
    {"-10+20", at({}, true, 10, false, 20)},
    {"0x480+5+5", at({}, false, 5, false, 5)}, // X has no window without area
    {"", {}},
    {"garbage", {}},
    {"640", {}},
    {"640x", {}},
    {"x480", {}},
    {"640x480+100", {}},
    {"640x480+100+100junk", {}},
    {"1234567x480", {}},
};

} // namespace

TEST(WindowGeometry, ParsesWhatXAcceptsAndNamesNothingForTheRest) {
    for (const GeometryCase& c : GEOMETRY_CASES) {
        EXPECT_EQ(parseGeometry(c.text), c.expected) << '"' << c.text << '"';
    }
}
