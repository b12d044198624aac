// The overlay as the window shows it, driven by the viewer's own keys and read from the frames it
// swaps: over the object in the orthographic view, over the scissor rectangle, and in a window
// too narrow for its largest font. Nothing here asks the overlay where it put its lines.
#include "support/gl_session.h"

#include "core/frame_loop.h"

#include <string>

namespace {

constexpr int SPECK_NOTCHES = 24; // each shrinks the view by e^(1/4): the teapot a few pixels wide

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
    const Image teapot = frameAfterKeys("pi");
    const Image textOverTeapot = frameAfterKeys("h");
    for (int i = 0; i < SPECK_NOTCHES; ++i) {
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
// it does without the rectangle; only outside it is the panel drawn opaque.
TEST_F(OverlayOnScreen, InsideTheScissorRectangleTheFrameIsTheOneWithoutIt) {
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
            const bool overTheObject = !withinTolerance(plain.at(x, y), BACKGROUND, 2);
            panelOverTheObject += underThePanel && overTheObject ? 1 : 0;
            differing += withinTolerance(scissored.at(x, y), unscissored.at(x, y), 1) ? 0 : 1;
        }
    }
    ASSERT_GT(panelOverTheObject, 100)
        << "the panel covers part of the teapot inside the rectangle";
    EXPECT_EQ(differing, 0) << "pixels inside the rectangle unlike the frame without it";
}

// A window too narrow for the largest font but tall enough for it: the font chosen must fit the
// width, so every line ends inside the window and so does the panel behind them.
TEST_F(OverlayOnScreen, InANarrowTallWindowEveryLineEndsInsideTheWindow) {
    struct Size {
        int width, height;
    };
    recordShownFrames();
    pressKeys("hf"); // the overlay over an empty frame
    for (const Size size : {Size{200, 700}, Size{150, 700}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        {
            ConsoleCapture quiet;
            resizeWindow(size.width, size.height);
        }
        const Image frame = frameAfterKeys("");
        ASSERT_EQ(frame.width, size.width);
        // Each run of rows holding text is one line; none may reach the window's last column.
        int lines = 0, rowsAtTheEdge = 0;
        bool inLine = false;
        for (int y = frame.height - 1; y >= 0; --y) {
            int rowRight = -1;
            for (int x = 0; x < frame.width; ++x) {
                rowRight = isDark(frame.at(x, y)) ? x : rowRight;
            }
            lines += rowRight >= 0 && !inLine ? 1 : 0;
            inLine = rowRight >= 0;
            rowsAtTheEdge += rowRight == frame.width - 1 ? 1 : 0;
        }
        EXPECT_GE(lines, 10) << "the state lines show";
        EXPECT_EQ(rowsAtTheEdge, 0) << "rows whose text runs into the window's right edge";
        const Rgb topRight = frame.at(frame.width - 1, frame.height - 1);
        EXPECT_TRUE(colorNear(topRight, BACKGROUND, 0)) << "the panel ends inside the window";
    }
}
