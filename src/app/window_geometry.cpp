#include "app/window_geometry.h"

#include "core/viewer_state.h"
#include "core/window.h"

#include <GL/freeglut.h>
#include <algorithm>
#include <cstring>

namespace {

constexpr int DEFAULT_X = START_WINDOW_X;
constexpr int DEFAULT_Y = START_WINDOW_Y;
// The window's side is capped before the window exists, when the GL cannot be asked yet. X draws
// at signed 16-bit coordinates, so nothing beyond 32767 pixels can be drawn to; Mesa's software
// rasterisers go no further than 16384 pixels a side, and crash on a window created larger even
// once it has shrunk. No screen comes near either bound.
constexpr int MAX_WINDOW_SIDE = 16384;
// X places windows at signed 16-bit coordinates.
constexpr long long X_MIN_POSITION = -32768;
constexpr long long X_MAX_POSITION = 32767;

// What the command line asked for, and the largest viewport of the GL, asked once (see
// drawableWindowSize).
struct KeptGeometry {
    WindowGeometry commandLine;
    GLint viewportLimit[2] = {0, 0};
};

KeptGeometry kept;

int requestedSide(bool given, unsigned int side, int defaultSide) {
    if (!given || side == 0) {
        return defaultSide;
    }
    return int(std::min(side, unsigned(MAX_WINDOW_SIDE)));
}

// Where the window's near edge goes on a screen `screenSide` long, for an offset from the near
// edge or (negative) from the far one.
int windowPosition(bool given, bool fromFarEdge, int offset, int side, int screenSide,
                   int defaultPosition) {
    if (!given) {
        return defaultPosition;
    }
    const long long position = fromFarEdge ? (long long)screenSide - side + offset : offset;
    return int(std::clamp(position, X_MIN_POSITION, X_MAX_POSITION));
}

} // namespace

void noteGeometryOption(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-geometry") == 0) {
            ++i;
            kept.commandLine = parseGeometry(argv[i]);
        }
    }
}

void requestWindowGeometry() {
    const WindowGeometry& given = kept.commandLine;
    viewer.windowWidth = requestedSide(given.widthGiven, given.width, viewer.windowWidth);
    viewer.windowHeight = requestedSide(given.heightGiven, given.height, viewer.windowHeight);
    glutInitWindowSize(viewer.windowWidth, viewer.windowHeight);
    glutInitWindowPosition(
        windowPosition(given.xGiven, given.xFromRight, given.x, viewer.windowWidth,
                       glutGet(GLUT_SCREEN_WIDTH), DEFAULT_X),
        windowPosition(given.yGiven, given.yFromBottom, given.y, viewer.windowHeight,
                       glutGet(GLUT_SCREEN_HEIGHT), DEFAULT_Y));
}

WindowSize drawableWindowSize(WindowSize size) {
    // Asked once, when a context is first current (before that the GL leaves the values at 0),
    // and never again: Mesa's software rasterisers take a query as the moment to resize their
    // buffers to the window, and a window too large for them leaves them drawing nothing.
    GLint* limit = kept.viewportLimit;
    if (limit[0] == 0) {
        glGetIntegerv(GL_MAX_VIEWPORT_DIMS, limit);
    }
    const int maxWidth = limit[0] > 0 ? int(limit[0]) : MAX_WINDOW_SIDE;
    const int maxHeight = limit[1] > 0 ? int(limit[1]) : MAX_WINDOW_SIDE;
    return {std::min({size.width, MAX_WINDOW_SIDE, maxWidth}),
            std::min({size.height, MAX_WINDOW_SIDE, maxHeight})};
}
