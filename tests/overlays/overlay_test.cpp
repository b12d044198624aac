// The overlay on real pixels: every state line inside the window from a projector's size down to
// a thumbnail, capitals that scale with the window's height, the teapot left uncovered, whole
// over the scissor rectangle without building up outside it, gone without a trace when it is
// switched off, leaving the GL state untouched, and never a frame behind the state.
#include "support/gl_session.h"
#include "support/gl_state_snapshot.h"
#include "support/panel_probes.h"

#include "app/startup.h"
#include "app/window_events.h"
#include "core/console.h"
#include "core/edition.h"
#include "core/gl_settings.h"
#include "core/switches.h"
#include "core/viewer_state.h"
#include "frame/frame.h"
#include "input/keyboard.h"
#include "input/menu.h"
#include "input/mouse.h"
#include "input/special_keys.h"
#include "objects/catalogue.h"
#include "overlays/overlays.h"
#include "overlays/state_overlay.h"
#include "overlays/state_overlay_text.h"

#include <GL/freeglut.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace {

Image drawWithoutOverlay() {
    drawSelectedObject();
    return readScreen();
}

Image drawWithOverlay() {
    drawSelectedObject();
    drawStateOverlay();
    return readScreen();
}

// Where a line's strokes may fall: its advance from the left edge, its ascent and descent.
OverlayBox lineBox(const PlacedText& line, TextSize size) {
    return {int(line.x), int(std::floor(line.baseline - descent(size))),
            int(std::ceil(line.x + textWidth(line.text, size))),
            int(std::ceil(line.baseline + ascent(size)))};
}

int textPixelsIn(const Image& picture, const OverlayBox& box) {
    int count = 0;
    for (int y = std::max(0, box.bottom); y < std::min(picture.height, box.top); ++y) {
        for (int x = std::max(0, box.left); x < std::min(picture.width, box.right); ++x) {
            count += isText(picture.at(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// Every line of the panels shows as text, and nothing changed outside the panels.
void expectDrawnAsLaidOut(const Image& with, const Image& without,
                          const std::vector<Panel>& panels) {
    for (const Panel& panel : panels) {
        for (const PlacedText& line : panel.lines) {
            EXPECT_GE(textPixelsIn(with, lineBox(line, panel.size)), 10)
                << "no text for \"" << line.text << '"';
        }
    }
    int changedOutside = 0;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            if (!insideAnyPanel(panels, x, y)) {
                changedOutside += colorNear(with.at(x, y), without.at(x, y), 0) ? 0 : 1;
            }
        }
    }
    EXPECT_EQ(changedOutside, 0) << "the overlay drew outside its panels";
}

int brightness(const Rgb& c) {
    return c.r + c.g + c.b;
}

// A translucent white panel lightens whatever lies behind it: probed in the middle of its right
// edge, which the padding keeps clear of text.
void expectPanelsLighterThanWithout(const Image& with, const Image& without,
                                    const std::vector<Panel>& panels) {
    for (const Panel& panel : panels) {
        const int x = panel.box.right - 1;
        const int y = (panel.box.bottom + panel.box.top) / 2;
        EXPECT_GE(brightness(with.at(x, y)), brightness(without.at(x, y)) + 30)
            << with.at(x, y) << " over " << without.at(x, y);
    }
}

} // namespace

using Overlay = ViewerTest;

struct WindowSize {
    int width, height;
};

std::string describe(const WindowSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// From the start size up to a projector's and down to half of it: the list where the window is
// wide enough for it, the compact form elsewhere, and every state line in both.
const WindowSize LAYOUT_SIZES[] = {{1920, 1080}, {1280, 1024}, {640, 480}, {480, 360}, {240, 180}};

TEST_F(Overlay, EveryStateLineIsShownInsideTheWindowAtEverySize) {
    for (const WindowSize size : LAYOUT_SIZES) {
        SCOPED_TRACE(describe(size));
        resizeWindowAndBuffers(size.width, size.height);
        const StateOverlayText text = stateOverlayText();
        const std::vector<Panel> panels = stateOverlayPanels();
        std::vector<std::string> withKeys = text.stateLines;
        withKeys.insert(withKeys.end(), text.keyLines.begin(), text.keyLines.end());
        const std::vector<std::string> shown = textsOf(panels);
        EXPECT_TRUE(shown == text.stateLines || shown == withKeys)
            << "the state lines, with or without the key lines after them";
        const OverlayBox window{0, 0, size.width, size.height};
        for (const Panel& panel : panels) {
            EXPECT_TRUE(inside(window, panel.box.left, panel.box.bottom) &&
                        inside(window, panel.box.right - 1, panel.box.top - 1))
                << "a panel reaches out of the window";
            for (const PlacedText& line : panel.lines) {
                const OverlayBox box = lineBox(line, panel.size);
                EXPECT_TRUE(insideAnyPanel(panels, box.left, box.bottom) &&
                            insideAnyPanel(panels, box.right - 1, box.top - 1))
                    << '"' << line.text << "\" lies outside the panels";
            }
        }
        const Image without = drawWithoutOverlay();
        const Image with = drawWithOverlay();
        expectDrawnAsLaidOut(with, without, panels);
        expectPanelsLighterThanWithout(with, without, panels);
    }
}

// The type never shrinks below what reads, however small or narrow the window: where the state
// lines do not all fit, the panels stop at the window's edge.
TEST_F(Overlay, InAWindowTooSmallForItTheTypeKeepsItsSizeAndThePanelsTheWindow) {
    for (const WindowSize size :
         {WindowSize{160, 120}, WindowSize{100, 75}, WindowSize{150, 700}}) {
        SCOPED_TRACE(describe(size));
        resizeWindowAndBuffers(size.width, size.height);
        const std::vector<Panel> panels = stateOverlayPanels();
        EXPECT_GE(panels.front().size.capHeight, std::max(9.0, 0.025 * size.height));
        const OverlayBox window{0, 0, size.width, size.height};
        for (const Panel& panel : panels) {
            const OverlayBox& box = panel.box;
            EXPECT_TRUE(box.left >= box.right || box.bottom >= box.top ||
                        (inside(window, box.left, box.bottom) &&
                         inside(window, box.right - 1, box.top - 1)))
                << "a panel reaches out of the window";
        }
    }
}

// Rows of text pixels in the columns of the capital T of the object's line, "1/13 Teapot".
int capitalHeightShown(const Image& picture, const Panel& panel) {
    const PlacedText& line = panel.lines.front();
    const std::string before = line.text.substr(0, line.text.find('T'));
    const int left = int(line.x + textWidth(before, panel.size));
    const int right = int(std::ceil(line.x + textWidth(before + "T", panel.size)));
    const OverlayBox box = lineBox(line, panel.size);
    int rows = 0;
    for (int y = box.bottom; y < box.top; ++y) {
        rows += textPixelsIn(picture, {left, y, right, y + 1}) > 0 ? 1 : 0;
    }
    return rows;
}

// Capitals of a fortieth of the window's height read from the back of a lecture hall; and the
// start size keeps at least the 9-pixel capitals of the bitmap type it had before.
TEST_F(Overlay, CapitalsStandAFortiethOfTheWindowsHeightAndNineRowsAtLeast) {
    constexpr int OLD_CAPITAL_ROWS = 9;
    for (const WindowSize size : {WindowSize{480, 360}, WindowSize{640, 480},
                                  WindowSize{1280, 1024}, WindowSize{1920, 1080}}) {
        SCOPED_TRACE(describe(size));
        resizeWindowAndBuffers(size.width, size.height);
        const Panel first = stateOverlayPanels().front();
        ASSERT_EQ(first.lines.front().text, "1/" + std::to_string(EDITION.objectCount) + " Teapot");
        const int rows = capitalHeightShown(drawWithOverlay(), first);
        const double least = std::max(double(OLD_CAPITAL_ROWS), 0.025 * size.height);
        EXPECT_GE(rows, least);
        EXPECT_LE(rows, 1.5 * least) << "far larger than it needs to be";
    }
}

// Where the teapot of the start fits, the overlay keeps off it: in the compact form of the small
// windows and in the list of the wide ones alike.
TEST_F(Overlay, FromTheStartSizeUpItCoversNoneOfTheTeapot) {
    for (const WindowSize size : {WindowSize{480, 360}, WindowSize{640, 480},
                                  WindowSize{1280, 1024}, WindowSize{1920, 1080}}) {
        SCOPED_TRACE(describe(size));
        resizeWindowAndBuffers(size.width, size.height);
        const Image without = drawWithoutOverlay();
        const Image with = drawWithOverlay();
        int teapot = 0;
        int covered = 0;
        for (int y = 0; y < with.height; ++y) {
            for (int x = 0; x < with.width; ++x) {
                if (!colorNear(without.at(x, y), BACKGROUND, 0)) {
                    teapot += 1;
                    covered += colorNear(with.at(x, y), without.at(x, y), 0) ? 0 : 1;
                }
            }
        }
        ASSERT_GT(teapot, 1000);
        EXPECT_EQ(covered, 0) << "of " << teapot << " pixels of the teapot";
    }
}

// Pixels outside the scissor rectangle and outside every panel that differ from `kept`.
int outsideChanged(const Image& shown, const Image& kept) {
    const ScissorBox box = scissorBox(viewer.windowWidth, viewer.windowHeight);
    const OverlayPanels panels = overlayPanels();
    int changed = 0;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const bool inRectangle =
                x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
            const bool inPanel =
                insideAnyPanel(panels.state, x, y) || insideAnyPanel(panels.calls, x, y);
            if (!inRectangle && !inPanel && !withinTolerance(shown.at(x, y), kept.at(x, y), 0)) {
                ++changed;
            }
        }
    }
    return changed;
}

// With the scissor test on the object is drawn inside the rectangle only. Outside it the window
// keeps the picture of the moment the rectangle went on, whatever the overlays do: they come, grow,
// shrink and go over it, and where they were that picture comes back, never the object of a later
// frame, nor a panel blended again and again.
TEST_F(Overlay, WithTheScissorTestOnOutsideTheRectangleOnlyThePanelsChangeThePicture) {
    struct Step {
        const char* what;
        void (*act)();
    };
    const Step STEPS[] = {
        {"h on", [] { onKey('h', 0, 0); }},
        {"g on", [] { onKey('g', 0, 0); }},
        {"a frame", renderFrame},
        {"l, which changes the object and the panels' lines", [] { onKey('l', 0, 0); }},
        {"ten degrees of spin",
         [] {
             for (int i = 0; i < 10; ++i) {
                 onSpecialKey(GLUT_KEY_RIGHT, 0, 0);
                 displayIfPosted();
             }
         }},
        {"Page Down",
         [] {
             onSpecialKey(GLUT_KEY_PAGE_DOWN, 0, 0);
             displayIfPosted();
         }},
        {"g off", [] { onKey('g', 0, 0); }},
        {"h off", [] { onKey('h', 0, 0); }},
    };
    ConsoleCapture quiet;
    recordShownFrames();
    renderFrame();
    const Image beforeTheRectangle = lastShownFrame();
    onKey('k', 0, 0);
    for (const Step& step : STEPS) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(outsideChanged(lastShownFrame(), beforeTheRectangle), 0);
    }
    EXPECT_EQ(lastShownFrame(), [&] {
        // Inside the rectangle, the frame of the state now; outside it, the picture kept.
        Image expected = beforeTheRectangle;
        const Image now = drawWithoutOverlay();
        const ScissorBox box = scissorBox(viewer.windowWidth, viewer.windowHeight);
        for (int y = box.y; y < box.y + box.height; ++y) {
            for (int x = box.x; x < box.x + box.width; ++x) {
                for (int c = 0; c < 3; ++c) {
                    const size_t i =
                        (size_t(y) * size_t(expected.width) + size_t(x)) * 3 + size_t(c);
                    expected.rgb[i] = now.rgb[i];
                }
            }
        }
        return expected;
    }()) << "with both overlays off again, the rectangle's frame over the picture kept";
}

// A resize keeps, outside the new rectangle, the picture of a frame drawn over the whole window at
// the new size.
TEST_F(Overlay, WithTheScissorTestOnAResizeKeepsTheWholeFrameOfTheNewSize) {
    ConsoleCapture quiet;
    onKey('k', 0, 0);
    recordShownFrames();
    resizeWindowAndBuffers(400, 300);
    renderFrame();
    const Image scissored = lastShownFrame();
    onKey('k', 0, 0);
    EXPECT_EQ(pixelsDiffering(scissored, lastShownFrame(), 0), 0)
        << "the same state drawn without the rectangle";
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
            drawStateOverlay();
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
    // The frame names the error on the console after it laid out the overlay, and the frame that
    // it asks for repeats that line.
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
