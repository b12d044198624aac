#include "app/geometry_text.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal number with an optional sign, as Xlib reads one: the digits may be missing after a
// sign, and the arithmetic wraps as unsigned arithmetic does. False when not even a sign was there
// to read.
bool readInteger(const std::string& text, size_t& at, unsigned int& value) {
    const size_t start = at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    value = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        value = value * 10U + unsigned(text[at] - '0');
    }
    if (negative) {
        value = 0U - value;
    }
    return at > start;
}

// An offset after its sign: "-" marks it as counted from the far edge and negates it.
bool readOffset(const std::string& text, size_t& at, int& offset, bool& fromFarEdge) {
    fromFarEdge = text[at] == '-';
    ++at;
    unsigned int value = 0;
    if (!readInteger(text, at, value)) {
        return false;
    }
    offset = int(fromFarEdge ? 0U - value : value);
    return true;
}

bool atOffsetSign(const std::string& text, size_t at) {
    return at < text.size() && (text[at] == '+' || text[at] == '-');
}

} // namespace

WindowGeometry parseGeometry(const std::string& text) {
    WindowGeometry g;
    size_t at = !text.empty() && text[0] == '=' ? 1 : 0;
    if (at < text.size() && text[at] != '+' && text[at] != '-' && text[at] != 'x') {
        g.widthGiven = readInteger(text, at, g.width);
        if (!g.widthGiven) {
            return {};
        }
    }
    if (at < text.size() && (text[at] == 'x' || text[at] == 'X')) {
        ++at;
        g.heightGiven = readInteger(text, at, g.height);
        if (!g.heightGiven) {
            return {};
        }
    }
    if (atOffsetSign(text, at)) {
        g.xGiven = readOffset(text, at, g.x, g.xFromRight);
        if (!g.xGiven) {
            return {};
        }
        if (atOffsetSign(text, at)) {
            g.yGiven = readOffset(text, at, g.y, g.yFromBottom);
            if (!g.yGiven) {
                return {};
            }
        }
    }
    return at == text.size() ? g : WindowGeometry{};
}
