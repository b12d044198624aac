/*
 * Turns the command line's -geometry text into a window request to GLUT. The small readers share
 * one cursor, `at`, each moving it past what it accepts, and parseGeometry refuses text left over
 * at the end. The result waits in commandLineGeometry from noteGeometryOption until
 * requestWindowGeometry, which must run after glutInit because it may ask GLUT for the screen's
 * size.
 */
#include "core/window_geometry.h"

#include "core/viewer_state.h"

#include <GL/freeglut.h>
#include <cctype>
#include <cstring>

namespace {

constexpr int DEFAULT_X = 50;
constexpr int DEFAULT_Y = 50;
constexpr int MAX_DIGITS = 6; // no screen is a million pixels wide

WindowGeometry commandLineGeometry;

// Reads an unsigned decimal number at `at`, moving past it; false when there is none.
bool readNumber(const std::string& text, size_t& at, int& value) {
    const size_t start = at;
    value = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0 &&
           at - start < MAX_DIGITS) {
        value = value * 10 + (text[at] - '0');
        ++at;
    }
    // A digit still at the cursor means the number ran past MAX_DIGITS: 1234567 stops before the 7
    // and fails. The limit also keeps value within an int.
    return at > start &&
           (at == text.size() || std::isdigit(static_cast<unsigned char>(text[at])) == 0);
}

bool readSign(const std::string& text, size_t& at, bool& negative) {
    if (at >= text.size() || (text[at] != '+' && text[at] != '-')) {
        return false;
    }
    negative = text[at] == '-';
    ++at;
    return true;
}

bool readSize(const std::string& text, size_t& at, WindowGeometry& geometry) {
    if (!readNumber(text, at, geometry.width) || at >= text.size() ||
        (text[at] != 'x' && text[at] != 'X')) {
        return false;
    }
    ++at;
    return readNumber(text, at, geometry.height);
}

bool readPosition(const std::string& text, size_t& at, WindowGeometry& geometry) {
    return readSign(text, at, geometry.xFromRight) && readNumber(text, at, geometry.x) &&
           readSign(text, at, geometry.yFromBottom) && readNumber(text, at, geometry.y);
}

} // namespace

WindowGeometry parseGeometry(const std::string& text) {
    WindowGeometry geometry;
    size_t at = !text.empty() && text[0] == '=' ? 1 : 0;
    if (at < text.size() && text[at] != '+' && text[at] != '-') {
        geometry.sizeGiven = readSize(text, at, geometry);
        if (!geometry.sizeGiven) {
            // The failed read may have filled some fields already, so a fresh geometry is returned
            // instead.
            return {};
        }
    }
    if (at < text.size()) {
        geometry.positionGiven = readPosition(text, at, geometry);
        if (!geometry.positionGiven || at != text.size()) {
            return {};
        }
    }
    // A zero drops only the size: 0x300+10+20 still places the window at (10, 20).
    if (geometry.sizeGiven && (geometry.width == 0 || geometry.height == 0)) {
        geometry.sizeGiven = false;
        geometry.width = 0;
        geometry.height = 0;
    }
    return geometry;
}

void noteGeometryOption(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-geometry") == 0) {
            ++i;
            // Each option replaces the one before, so a malformed later one clears an earlier good
            // one.
            commandLineGeometry = parseGeometry(argv[i]);
        }
    }
}

void requestWindowGeometry() {
    const WindowGeometry& given = commandLineGeometry;
    if (given.sizeGiven) {
        viewer.windowWidth = given.width;
        viewer.windowHeight = given.height;
    }
    glutInitWindowSize(viewer.windowWidth, viewer.windowHeight);
    if (given.positionGiven) {
        // The size must be settled by now, as the offset leaves room for it: 480 wide on a
        // 1920-pixel screen, -10 gives 1920 - 480 - 10 = 1430.
        const int x =
            given.xFromRight ? glutGet(GLUT_SCREEN_WIDTH) - viewer.windowWidth - given.x : given.x;
        const int y = given.yFromBottom
                          ? glutGet(GLUT_SCREEN_HEIGHT) - viewer.windowHeight - given.y
                          : given.y;
        glutInitWindowPosition(x, y);
    } else {
        glutInitWindowPosition(DEFAULT_X, DEFAULT_Y);
    }
}
