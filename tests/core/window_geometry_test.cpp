// GLUT's -geometry option as X reads it, with Xlib's own XParseGeometry as the oracle: every case
// of the table is what both parsers read.
#include "app/geometry_text.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gtest/gtest.h>

#include <ostream>

// Found by gtest through the argument's namespace, the global one.
std::ostream& operator<<(std::ostream& out, const WindowGeometry& g) {
    out << "width ";
    g.widthGiven ? out << g.width : out << "-";
    out << ", height ";
    g.heightGiven ? out << g.height : out << "-";
    out << ", x ";
    g.xGiven ? out << (g.xFromRight ? "from the right " : "") << g.x : out << "-";
    out << ", y ";
    g.yGiven ? out << (g.yFromBottom ? "from the bottom " : "") << g.y : out << "-";
    return out;
}

namespace {

// What XParseGeometry reads, in the parser's terms.
WindowGeometry xParseGeometry(const std::string& text) {
    int x = 0, y = 0;
    unsigned int width = 0, height = 0;
    const int mask = XParseGeometry(text.c_str(), &x, &y, &width, &height);
    WindowGeometry g;
    g.widthGiven = (mask & WidthValue) != 0;
    g.heightGiven = (mask & HeightValue) != 0;
    g.xGiven = (mask & XValue) != 0;
    g.yGiven = (mask & YValue) != 0;
    g.xFromRight = (mask & XNegative) != 0;
    g.yFromBottom = (mask & YNegative) != 0;
    g.width = g.widthGiven ? width : 0;
    g.height = g.heightGiven ? height : 0;
    g.x = g.xGiven ? x : 0;
    g.y = g.yGiven ? y : 0;
    return g;
}

struct Named {
    WindowGeometry g;
    Named& width(unsigned int w) {
        g.widthGiven = true;
        g.width = w;
        return *this;
    }
    Named& height(unsigned int h) {
        g.heightGiven = true;
        g.height = h;
        return *this;
    }
    Named& x(int value, bool fromRight = false) {
        g.xGiven = true;
        g.x = value;
        g.xFromRight = fromRight;
        return *this;
    }
    Named& y(int value, bool fromBottom = false) {
        g.yGiven = true;
        g.y = value;
        g.yFromBottom = fromBottom;
        return *this;
    }
};

struct GeometryCase {
    const char* text;
    WindowGeometry expected;
};

const GeometryCase GEOMETRY_CASES[] = {
    {"960x720+10+10", Named().width(960).height(720).x(10).y(10).g},
    {"640X480", Named().width(640).height(480).g},
    {"=640x480", Named().width(640).height(480).g},
    {"640x480+10", Named().width(640).height(480).x(10).g}, // keeps its size and x
    {"+10+20", Named().x(10).y(20).g},
    {"x480", Named().height(480).g},
    {"640", Named().width(640).g},
    {"300x200-0-0", Named().width(300).height(200).x(0, true).y(0, true).g},
    {"-10+20", Named().x(-10, true).y(20).g},
    {"0x480", Named().width(0).height(480).g},
    {"70000x300", Named().width(70000).height(300).g}, // more than X can make: cut later
    {"640x+", Named().width(640).height(0).g},         // a sign without digits reads as 0
    {"+-5", Named().x(-5).g},
    {"--5", Named().x(5, true).g},
    {"99999999999x1", Named().width(1215752191).height(1).g}, // wraps as Xlib does
    {"", {}},
    {"=", {}},
    {"garbage", {}},
    {"640x", {}},
    {"X480", {}},
    {"x", {}},
    {"+", {}},
    {"640x480+10+20junk", {}},
    {"640x480+10+20+30", {}},
    {" 640x480", {}},
};

} // namespace

TEST(WindowGeometry, ReadsEveryCaseAsXParseGeometryDoes) {
    for (const GeometryCase& c : GEOMETRY_CASES) {
        SCOPED_TRACE('"' + std::string(c.text) + '"');
        EXPECT_EQ(parseGeometry(c.text), c.expected);
        EXPECT_EQ(xParseGeometry(c.text), c.expected) << "the table disagrees with Xlib";
    }
}
