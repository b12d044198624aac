// The overlay on real pixels: laid out inside the window at the start size and in a small one,
// drawn over the scissor rectangle without building up outside it, gone without a trace when it
// is switched off, leaving the GL state untouched, and never a frame behind the state.
#include "support/gl_session.h"
#include "support/gl_state_snapshot.h"

#include "core/console.h"
#include "core/frame_loop.h"
#include "core/startup.h"
#include "core/viewer_state.h"
#include "input/keyboard.h"
#include "input/menu.h"
#include "input/mouse.h"
#include "input/special_keys.h"
#include "objects/catalogue.h"
#include "overlays/overlay.h"
#include "overlays/overlay_layout.h"
#include "overlays/overlay_text.h"

#include <GL/freeglut.h>
#include <cstdlib>

namespace {

Image drawWithoutOverlay() {
    drawSelectedObject();
    return readScreen();
}

Image drawWithOverlay() {
    drawSelectedObject();
    drawOverlay();
    return readScreen();
}

OverlayLayout currentLayout() {
    return layOutOverlay(overlayText(), viewer.windowWidth, viewer.windowHeight);
}

// The text is drawn opaque in its dark grey, (0.1, 0.1, 0.1).
bool isText(const Rgb& c) {
    return std::abs(c.r - 26) <= 6 && std::abs(c.g - 26) <= 6 && std::abs(c.b - 26) <= 6;
}

bool inside(const OverlayBox& box, int x, int y) {
    return x >= box.left && x < box.right && y >= box.bottom && y < box.top;
}

int textPixelsOfLine(const Image& picture, const OverlayLayout& layout, const OverlayLine& line) {
    const int bottom = std::max(0, line.baseline - layout.lineHeight / 5);
    const int top = std::min(picture.height, bottom + layout.lineHeight);
    int count = 0;
    for (int y = bottom; y < top; ++y) {
        for (int x = line.x; x < layout.panel.right; ++x) {
            count += isText(picture.at(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// Every line of the layout shows as text, and nothing changed outside the panel.
void expectDrawnAsLaidOut(const Image& with, const Image& without, const OverlayLayout& layout) {
    for (const OverlayLine& line : layout.lines) {
        EXPECT_GE(textPixelsOfLine(with, layout, line), 20) << "no text for \"" << line.text << '"';
    }
    int changedOutside = 0;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            if (!inside(layout.panel, x, y)) {
                changedOutside += colorNear(with.at(x, y), without.at(x, y), 0) ? 0 : 1;
            }
        }
    }
    EXPECT_EQ(changedOutside, 0) << "the overlay drew outside its panel";
}

// The panel's bottom-right pixel with the background behind it, searched along the bottom row.
int panelCornerOverBackground(const Image& without, const OverlayBox& panel) {
    for (int x = panel.right - 1; x >= panel.left; --x) {
        if (colorNear(without.at(x, panel.bottom), BACKGROUND, 0)) {
            return x;
        }
    }
    return -1;
}

void expectPanelLighterThanTheBackground(const Image& with, const Image& without,
                                         const OverlayBox& panel) {
    const int x = panelCornerOverBackground(without, panel);
    ASSERT_GE(x, 0) << "no background behind the panel's bottom row";
    EXPECT_GE(with.at(x, panel.bottom).r, BACKGROUND.r + 10) << with.at(x, panel.bottom);
}

} // namespace

using Overlay = ViewerTest;

// The start size shows the state and the key list; a small window keeps the state lines and
// drops the keys.
TEST_F(Overlay, IsDrawnAsLaidOutInsideTheWindowAtTheStartSizeAndInASmallWindow) {
    struct Case {
        int width, height;
        bool showsKeys;
        int lowestPanelBottom;
    };
    const Case cases[] = {
        {480, 360, true, 1}, // the panel ends above the window's bottom edge
        {320, 240, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        quietReshape(c.width, c.height);
        const OverlayLayout layout = currentLayout();
        const OverlayText text = overlayText();
        EXPECT_EQ(layout.showsKeys, c.showsKeys);
        std::vector<std::string> expected = text.stateLines;
        if (c.showsKeys) {
            expected.insert(expected.end(), text.keyLines.begin(), text.keyLines.end());
        }
        std::vector<std::string> shown;
        for (const OverlayLine& line : layout.lines) {
            shown.push_back(line.text);
        }
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(layout.panel.left, 0);
        EXPECT_EQ(layout.panel.top, c.height);
        EXPECT_LE(layout.panel.right, c.width);
        EXPECT_GE(layout.panel.bottom, c.lowestPanelBottom);
        const Image without = drawWithoutOverlay();
        const Image with = drawWithOverlay();
        expectDrawnAsLaidOut(with, without, layout);
        expectPanelLighterThanTheBackground(with, without, layout.panel);
    }
}

TEST_F(Overlay, ABigWindowGetsTheLargerFont) {
    quietReshape(960, 720);
    const OverlayLayout big = currentLayout();
    quietReshape(480, 360);
    EXPECT_GT(big.lineHeight, currentLayout().lineHeight);
    EXPECT_TRUE(big.showsKeys);
}

// Frames with the scissor test on leave what lies outside the rectangle; drawn there again and
// again, a translucent panel would thicken towards its own colour.
TEST_F(Overlay, WithTheScissorTestOnItIsWholeAndDoesNotBuildUpOutsideTheRectangle) {
    const Image without = drawWithoutOverlay();
    const Image unscissored = drawWithOverlay();
    pressKey('k');
    const OverlayLayout layout = currentLayout();
    Image with;
    for (int frame = 0; frame < 5; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        showObject(0);
        drawOverlay();
        with = readScreen();
    }
    for (const OverlayLine& line : layout.lines) {
        EXPECT_GE(textPixelsOfLine(with, layout, line), 20) << "clipped: \"" << line.text << '"';
    }
    const int x = panelCornerOverBackground(without, layout.panel);
    ASSERT_GE(x, 0);
    ASSERT_LT(layout.panel.bottom, 90) << "the corner probed lies below the scissor rectangle";
    EXPECT_TRUE(
        colorNear(with.at(x, layout.panel.bottom), unscissored.at(x, layout.panel.bottom), 1));
}

TEST_F(Overlay, DrawingItLeavesTheGlStateAsItFoundIt) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{480, 360}, Size{320, 240}, Size{60, 40}, Size{1, 1}}) {
        for (const char* keys : {"", "k", "ltas", "sp"}) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) +
                         " after the keys \"" + keys + '"');
            quietReshape(size.width, size.height);
            for (const char* key = keys; *key != '\0'; ++key) {
                pressKey(static_cast<unsigned char>(*key));
            }
            drawSelectedObject();
            const GlStateSnapshot before = glStateSnapshot();
            drawOverlay();
            EXPECT_EQ(describeDifferences(before, glStateSnapshot()), "");
            for (const char* key = keys; *key != '\0'; ++key) {
                pressKey(static_cast<unsigned char>(*key));
            }
        }
    }
}

// llvmpipe draws flat-shaded faces a level or two lighter or darker, and breaks a few dozen depth
// ties along the teapot's seams in the orthographic view the other way, depending on what it drew
// before: the viewer's own l or k pressed twice does the same as the overlay. So those states may
// differ by that much; softpipe, and llvmpipe in the other states, give the picture back exactly.
struct PictureCase {
    const char* keys;
    bool exact;
};

const PictureCase PICTURE_CASES[] = {
    {"", true},    {"l", true},  {"ta", true}, {"cc", true},
    {"cfl", true}, {"s", false}, {"p", false}, {"ccsp", false},
};

constexpr int DRIVER_NOISE_LEVELS = 2;
constexpr int DRIVER_NOISE_PIXELS = 100;

TEST_F(Overlay, OffAgainGivesBackThePictureTheSameStateDrawsWithoutIt) {
    for (const PictureCase& c : PICTURE_CASES) {
        SCOPED_TRACE(std::string("after the keys \"") + c.keys + '"');
        viewer = ViewerState();
        setOpenGlDefaults();
        quietReshape(480, 360);
        for (const char* key = c.keys; *key != '\0'; ++key) {
            pressKey(static_cast<unsigned char>(*key));
        }
        const Image before = drawWithoutOverlay();
        pressKey('h');
        pressKey('h');
        const Image after = drawWithoutOverlay();
        if (c.exact) {
            EXPECT_EQ(pixelsDiffering(after, before, 0), 0);
        } else {
            EXPECT_LE(pixelsDiffering(after, before, DRIVER_NOISE_LEVELS), DRIVER_NOISE_PIXELS);
        }
    }
}

// The whole-window frame of the h key: outside the rectangle nothing of the panel is left.
TEST_F(Overlay, SwitchingItOffWithTheScissorTestOnLeavesNoTrace) {
    ConsoleCapture quiet;
    recordShownFrames();
    onKey('k', 0, 0);
    onKey('h', 0, 0);
    onKey('l', 0, 0);
    onKey('h', 0, 0);
    const Image afterwards = lastShownFrame();
    onKey('k', 0, 0); // a whole frame without the scissor test
    EXPECT_EQ(afterwards, lastShownFrame());
}

// The frame shown after an input, drawn by the input itself or by the redisplay it posted, is the
// frame the state now draws: the overlay never lags behind an input that changed what it says.
struct Input {
    const char* name;
    void (*before)();
    void (*act)();
};

void pressAndHold() {
    onMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 100, 100);
}

const Input INPUTS[] = {
    {"PageDown", [] {}, [] { onSpecialKey(GLUT_KEY_PAGE_DOWN, 0, 0); }},
    {"PageUpWhileReportingIsOff", [] { onKey('i', 0, 0); },
     [] { onSpecialKey(GLUT_KEY_PAGE_UP, 0, 0); }},
    {"TheMenusPageDownEntry", [] {}, [] { onMenu(361); }},
    {"AToggleKey", [] {}, [] { onKey('l', 0, 0); }},
    {"TheInfoKey", [] {}, [] { onKey('i', 0, 0); }},
    {"TheNextObject", [] {}, [] { onKey('c', 0, 0); }},
    {"Up", [] {}, [] { onSpecialKey(GLUT_KEY_UP, 0, 0); }},
    {"APressThatSuspendsTheSpin", [] { onKey('r', 0, 0); }, pressAndHold},
    {"TheReleaseThatGivesItBack",
     [] {
         onKey('r', 0, 0);
         pressAndHold();
     },
     [] { onMouse(GLUT_LEFT_BUTTON, GLUT_UP, 100, 100); }},
    {"ADrag", pressAndHold, [] { onMotion(130, 90); }},
    {"AWheelNotch", [] {}, [] { wheelNotch(WHEEL_UP); }},
    {"AReshape", [] {}, [] { onReshape(400, 300); }},
    // The frame names the error on the console, and the overlay repeats that line in the same
    // frame.
    {"AKeyWhoseFrameMeetsAGlError", [] {},
     [] {
         glEnable(0x1234); // GL_INVALID_ENUM
         onKey('l', 0, 0);
     }},
};

void PrintTo(const Input& input, std::ostream* out) {
    *out << input.name;
}

class OverlayAfterInput : public ViewerTest, public ::testing::WithParamInterface<Input> {};

TEST_P(OverlayAfterInput, ShowsTheStateAtOnce) {
    ConsoleCapture quiet;
    recordShownFrames();
    onKey('h', 0, 0);
    GetParam().before();
    displayIfPosted();
    GetParam().act();
    displayIfPosted();
    const Image shown = lastShownFrame();
    renderFrame();
    EXPECT_EQ(shown, lastShownFrame());
    onMouse(GLUT_LEFT_BUTTON, GLUT_UP, 0, 0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, OverlayAfterInput, ::testing::ValuesIn(INPUTS),
                         [](const ::testing::TestParamInfo<Input>& info) {
                             return std::string(info.param.name);
                         });
