// Holds the -geometry parser against Xlib's XParseGeometry on any text: both read the same
// parts, the same numbers and the same signs, or both read nothing.
#include "app/geometry_text.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A command-line argument ends at its first NUL, so both parsers get a C string.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string argument = text.substr(0, text.find('\0'));

    const WindowGeometry ours = parseGeometry(argument);
    int x = 0, y = 0;
    unsigned int width = 0, height = 0;
    const int mask = XParseGeometry(argument.c_str(), &x, &y, &width, &height);

    const bool agree =
        ours.widthGiven == ((mask & WidthValue) != 0) &&
        ours.heightGiven == ((mask & HeightValue) != 0) && ours.xGiven == ((mask & XValue) != 0) &&
        ours.yGiven == ((mask & YValue) != 0) && ours.xFromRight == ((mask & XNegative) != 0) &&
        ours.yFromBottom == ((mask & YNegative) != 0) &&
        (!ours.widthGiven || ours.width == width) && (!ours.heightGiven || ours.height == height) &&
        (!ours.xGiven || ours.x == x) && (!ours.yGiven || ours.y == y);
    if (!agree) {
        std::abort();
    }
    return 0;
}
