// The overlay as the window shows it, driven by the viewer's own keys and read from the frames it
// swaps: over the object in the orthographic view, over the scissor rectangle, and in a window
// too narrow for its largest font. Nothing here asks the overlay where it put its lines.
#include "support/gl_session.h"

#include "frame/frame.h"

#include <string>

namespace {

constexpr int SPECK_NOTCHES = 24; // each shrinks the view by e^(1/4): the teapot a few pixels wide
// The start window's overlay keeps to the window's top and bottom edges, clear of the teapot:
// zoomed in by these notches, the teapot reaches under it.
constexpr int NEAR_NOTCHES = 4;

// The text is dark on a light panel over a light background: nothing else in an empty frame is.
bool isDark(const Rgb& c) {
    return c.r < 100 && c.g < 100 && c.b < 100;
}

// The frame the viewer shows once these keys are pressed.
Image frameAfterKeys(const std::string& keys) {
    pressKeys(keys);
    renderFrame();
    return lastShownFrame();
}

struct Rectangle {
    int left, bottom, width, height;
    bool holds(int x, int y) const {
        return x >= left && x < left + width && y >= bottom && y < bottom + height;
    }
};

// The rectangle of the k key: the centre half of the window each way.
Rectangle scissorRectangle(const Image& frame) {
    return {frame.width / 4, frame.height / 4, frame.width / 2, frame.height / 2};
}

} // namespace

using OverlayOnScreen = ViewerTest;

// In the orthographic view the teapot's front reaches nearer than the overlay's plane: drawn with
// the depth test on, the overlay's text would be cut where the teapot lies under it. The text is
// found over a teapot zoomed out to a speck; with reporting off, nothing that follows changes it.
TEST_F(OverlayOnScreen, InTheOrthographicViewTheObjectCutsNoTextPixel) {
    recordShownFrames();
    pressKeys("pi");
    for (int i = 0; i < NEAR_NOTCHES; ++i) {
        wheelNotch(WHEEL_UP);
    }
    const Image teapot = frameAfterKeys("");
    const Image textOverTeapot = frameAfterKeys("h");
    for (int i = 0; i < NEAR_NOTCHES + SPECK_NOTCHES; ++i) {
        wheelNotch(WHEEL_DOWN);
    }
    const Image textAlone = frameAfterKeys("");
    const Image speckAlone = frameAfterKeys("h");
    int textPixels = 0, overTheTeapot = 0, cut = 0;
    for (int y = 0; y < textAlone.height; ++y) {
        for (int x = 0; x < textAlone.width; ++x) {
            if (!isDark(textAlone.at(x, y)) || !colorNear(speckAlone.at(x, y), BACKGROUND, 0)) {
                continue;
            }
            ++textPixels;
            overTheTeapot += colorNear(teapot.at(x, y), BACKGROUND, 2) ? 0 : 1;
            cut += withinTolerance(textOverTeapot.at(x, y), textAlone.at(x, y), 2) ? 0 : 1;
        }
    }
    ASSERT_GT(textPixels, 500) << "the overlay's text shows over the empty frame";
    ASSERT_GT(overTheTeapot, 100) << "some of it lies over the teapot";
    EXPECT_EQ(cut, 0) << "text pixels that the teapot changed, of " << textPixels;
}

// Inside the scissor rectangle every frame is drawn anew and the panel blends over the object as
// it does without the rectangle. A window wide enough for the overlay's list, which then reaches
// into the rectangle, over the teapot drawn nearer.
TEST_F(OverlayOnScreen, InsideTheScissorRectangleTheFrameIsTheOneWithoutIt) {
    {
        ConsoleCapture quiet;
        resizeWindow(600, 360);
    }
    for (int i = 0; i < NEAR_NOTCHES / 2; ++i) {
        wheelNotch(WHEEL_UP);
    }
    recordShownFrames();
    const Image plain = frameAfterKeys("");
    const Image unscissored = frameAfterKeys("h");
    Image scissored = frameAfterKeys("k");
    for (int frame = 0; frame < 3; ++frame) {
        renderFrame();
        scissored = lastShownFrame();
    }
    const Rectangle inside = scissorRectangle(plain);
    int panelOverTheObject = 0, differing = 0;
    for (int y = 0; y < plain.height; ++y) {
        for (int x = 0; x < plain.width; ++x) {
            if (!inside.holds(x, y)) {
                continue;
            }
            const bool underThePanel = !withinTolerance(unscissored.at(x, y), plain.at(x, y), 0);
            const bool overTheObject = !isBackground(plain.at(x, y));
            panelOverTheObject += underThePanel && overTheObject ? 1 : 0;
            differing += withinTolerance(scissored.at(x, y), unscissored.at(x, y), 1) ? 0 : 1;
        }
    }
    ASSERT_GT(panelOverTheObject, 100)
        << "the panel covers part of the teapot inside the rectangle";
    EXPECT_EQ(differing, 0) << "pixels inside the rectangle unlike the frame without it";
}
