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

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    Rgb at(int x, int y) const {
        const size_t i = (size_t(y) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
    bool operator==(const Picture&) const = default;
};

Picture readPicture(GLenum buffer = GL_BACK) {
    return {viewer.windowWidth, viewer.windowHeight, readImage(buffer)};
}

// The frame last swapped to the window, read from the back buffer before its swap: reading the
// front buffer in-process does not give the window's picture on this stack.
Picture shownPicture;

void keepShownPicture() {
    shownPicture = readPicture();
}

// Runs the display callback if a redisplay was posted since the last call, as GLUT does once the
// current callback returns (GLUT itself skips it while another window covers this one).
void displayIfPosted() {
    if (glutSpy.redisplays != 0) {
        glutSpy.redisplays = 0;
        renderFrame();
    }
}

Picture drawWithoutOverlay() {
    drawSelectedObject();
    return readPicture();
}

Picture drawWithOverlay() {
    drawSelectedObject();
    drawOverlay();
    return readPicture();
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

int textPixelsOfLine(const Picture& picture, const OverlayLayout& layout, const OverlayLine& line) {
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
void expectDrawnAsLaidOut(const Picture& with, const Picture& without,
                          const OverlayLayout& layout) {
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
int panelCornerOverBackground(const Picture& without, const OverlayBox& panel) {
    for (int x = panel.right - 1; x >= panel.left; --x) {
        if (colorNear(without.at(x, panel.bottom), BACKGROUND, 0)) {
            return x;
        }
    }
    return -1;
}

void expectPanelLighterThanTheBackground(const Picture& with, const Picture& without,
                                         const OverlayBox& panel) {
    const int x = panelCornerOverBackground(without, panel);
    ASSERT_GE(x, 0) << "no background behind the panel's bottom row";
    EXPECT_GE(with.at(x, panel.bottom).r, BACKGROUND.r + 10) << with.at(x, panel.bottom);
}

void quietReshape(int width, int height) {
    ConsoleCapture quiet;
    onReshape(width, height);
}

void quietKey(unsigned char key) {
    ConsoleCapture quiet;
    onKey(key, 0, 0);
}

} // namespace

using Overlay = ViewerTest;

TEST_F(Overlay, AtTheStartSizeAllOfItIsInsideTheWindow) {
    const OverlayLayout layout = currentLayout();
    const OverlayText text = overlayText();
    ASSERT_TRUE(layout.showsKeys);
    EXPECT_EQ(layout.lines.size(), text.stateLines.size() + text.keyLines.size());
    EXPECT_EQ(layout.panel.left, 0);
    EXPECT_EQ(layout.panel.top, 360);
    EXPECT_LE(layout.panel.right, 480);
    EXPECT_GT(layout.panel.bottom, 0) << "the panel ends above the window's bottom edge";
    const Picture without = drawWithoutOverlay();
    const Picture with = drawWithOverlay();
    expectDrawnAsLaidOut(with, without, layout);
    expectPanelLighterThanTheBackground(with, without, layout.panel);
}

TEST_F(Overlay, ASmallWindowKeepsTheStateLinesAndDropsTheKeys) {
    quietReshape(320, 240);
    const OverlayLayout layout = currentLayout();
    EXPECT_FALSE(layout.showsKeys);
    std::vector<std::string> shown;
    for (const OverlayLine& line : layout.lines) {
        shown.push_back(line.text);
    }
    EXPECT_EQ(shown, overlayText().stateLines);
    EXPECT_GE(layout.panel.bottom, 0);
    EXPECT_LE(layout.panel.right, 320);
    const Picture without = drawWithoutOverlay();
    const Picture with = drawWithOverlay();
    expectDrawnAsLaidOut(with, without, layout);
    expectPanelLighterThanTheBackground(with, without, layout.panel);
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
    const Picture without = drawWithoutOverlay();
    const Picture unscissored = drawWithOverlay();
    quietKey('k');
    const OverlayLayout layout = currentLayout();
    Picture with;
    for (int frame = 0; frame < 5; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        showObject(0);
        drawOverlay();
        with = readPicture();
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
                quietKey(static_cast<unsigned char>(*key));
            }
            drawSelectedObject();
            const GlStateSnapshot before = glStateSnapshot();
            drawOverlay();
            EXPECT_EQ(describeDifferences(before, glStateSnapshot()), "");
            for (const char* key = keys; *key != '\0'; ++key) {
                quietKey(static_cast<unsigned char>(*key));
            }
        }
    }
}

// Pixels with a channel that differs by more than `levels`.
int pixelsDifferingBy(const Picture& a, const Picture& b, int levels) {
    if (a.rgb.size() != b.rgb.size()) {
        return int(a.rgb.size() / 3);
    }
    int count = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            count += colorNear(a.at(x, y), b.at(x, y), levels) ? 0 : 1;
        }
    }
    return count;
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
            quietKey(static_cast<unsigned char>(*key));
        }
        const Picture before = drawWithoutOverlay();
        quietKey('h');
        quietKey('h');
        const Picture after = drawWithoutOverlay();
        if (c.exact) {
            EXPECT_EQ(pixelsDifferingBy(after, before, 0), 0);
        } else {
            EXPECT_LE(pixelsDifferingBy(after, before, DRIVER_NOISE_LEVELS), DRIVER_NOISE_PIXELS);
        }
    }
}

// The whole-window frame of the h key: outside the rectangle nothing of the panel is left.
TEST_F(Overlay, SwitchingItOffWithTheScissorTestOnLeavesNoTrace) {
    ConsoleCapture quiet;
    glutSpy.beforeSwap = keepShownPicture;
    onKey('k', 0, 0);
    onKey('h', 0, 0);
    onKey('l', 0, 0);
    onKey('h', 0, 0);
    const Picture afterwards = shownPicture;
    onKey('k', 0, 0); // a whole frame without the scissor test
    EXPECT_EQ(afterwards, shownPicture);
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
    {"AWheelNotch", [] {},
     [] {
         onMouse(3, GLUT_DOWN, 100, 100);
         onMouse(3, GLUT_UP, 100, 100);
     }},
    {"AReshape", [] {}, [] { onReshape(400, 300); }},
};

void PrintTo(const Input& input, std::ostream* out) {
    *out << input.name;
}

class OverlayAfterInput : public ViewerTest, public ::testing::WithParamInterface<Input> {};

TEST_P(OverlayAfterInput, ShowsTheStateAtOnce) {
    ConsoleCapture quiet;
    glutSpy.beforeSwap = keepShownPicture;
    onKey('h', 0, 0);
    GetParam().before();
    displayIfPosted();
    GetParam().act();
    displayIfPosted();
    const Picture shown = shownPicture;
    renderFrame();
    EXPECT_EQ(shown, shownPicture);
    onMouse(GLUT_LEFT_BUTTON, GLUT_UP, 0, 0);
}

INSTANTIATE_TEST_SUITE_P(Inputs, OverlayAfterInput, ::testing::ValuesIn(INPUTS),
                         [](const ::testing::TestParamInfo<Input>& info) {
                             return std::string(info.param.name);
                         });
