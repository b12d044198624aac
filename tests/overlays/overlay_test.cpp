// The overlay on real pixels: every state line inside the window from a projector's size down to
// a thumbnail, capitals that scale with the window's height, the teapot left uncovered, whole
// over the scissor rectangle without building up outside it, gone without a trace when it is
// switched off, leaving the GL state untouched, and never a frame behind the state.
#include "support/gl_session.h"
#include "support/gl_state_snapshot.h"

#include "app/startup.h"
#include "app/window_events.h"
#include "core/console.h"
#include "core/gl_settings.h"
#include "core/switches.h"
#include "core/viewer_state.h"
#include "frame/frame.h"
#include "input/keyboard.h"
#include "input/menu.h"
#include "input/mouse.h"
#include "input/special_keys.h"
#include "objects/catalogue.h"
#include "overlays/calls_lines.h"
#include "overlays/calls_panel.h"
#include "overlays/overlay.h"
#include "overlays/overlay_layout.h"
#include "overlays/overlay_text.h"
#include "overlays/overlays.h"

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

bool insideAnyPanel(const OverlayLayout& layout, int x, int y) {
    return std::any_of(layout.panels.begin(), layout.panels.end(),
                       [&](const OverlayBox& panel) { return inside(panel, x, y); });
}

// Where a line's strokes may fall: its advance from the left edge, its ascent and descent.
OverlayBox lineBox(const OverlayLayout& layout, const PlacedText& line) {
    return {int(line.x), int(std::floor(line.baseline - descent(layout.size))),
            int(std::ceil(line.x + textWidth(line.text, layout.size))),
            int(std::ceil(line.baseline + ascent(layout.size)))};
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

// Every line of the layout shows as text, and nothing changed outside the panels.
void expectDrawnAsLaidOut(const Image& with, const Image& without, const OverlayLayout& layout) {
    for (const PlacedText& line : layout.lines) {
        EXPECT_GE(textPixelsIn(with, lineBox(layout, line)), 10)
            << "no text for \"" << line.text << '"';
    }
    int changedOutside = 0;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            if (!insideAnyPanel(layout, x, y)) {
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
                                    const OverlayLayout& layout) {
    for (const OverlayBox& panel : layout.panels) {
        const int x = panel.right - 1;
        const int y = (panel.bottom + panel.top) / 2;
        EXPECT_GE(brightness(with.at(x, y)), brightness(without.at(x, y)) + 30)
            << with.at(x, y) << " over " << without.at(x, y);
    }
}

std::vector<std::string> textsOf(const std::vector<PlacedText>& lines) {
    std::vector<std::string> texts;
    for (const PlacedText& line : lines) {
        texts.push_back(line.text);
    }
    return texts;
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
        const OverlayText text = overlayText();
        const OverlayLayout layout = currentLayout();
        std::vector<std::string> expected = text.stateLines;
        if (layout.showsKeys) {
            expected.insert(expected.end(), text.keyLines.begin(), text.keyLines.end());
        }
        EXPECT_EQ(textsOf(layout.lines), expected);
        const OverlayBox window{0, 0, size.width, size.height};
        for (const OverlayBox& panel : layout.panels) {
            EXPECT_TRUE(inside(window, panel.left, panel.bottom) &&
                        inside(window, panel.right - 1, panel.top - 1))
                << "a panel reaches out of the window";
        }
        for (const PlacedText& line : layout.lines) {
            const OverlayBox box = lineBox(layout, line);
            EXPECT_TRUE(insideAnyPanel(layout, box.left, box.bottom) &&
                        insideAnyPanel(layout, box.right - 1, box.top - 1))
                << '"' << line.text << "\" lies outside the panels";
        }
        const Image without = drawWithoutOverlay();
        const Image with = drawWithOverlay();
        expectDrawnAsLaidOut(with, without, layout);
        expectPanelsLighterThanWithout(with, without, layout);
    }
}

// The type never shrinks below what reads, however small or narrow the window: where the state
// lines do not all fit, the panels stop at the window's edge.
TEST_F(Overlay, InAWindowTooSmallForItTheTypeKeepsItsSizeAndThePanelsTheWindow) {
    for (const WindowSize size :
         {WindowSize{160, 120}, WindowSize{100, 75}, WindowSize{150, 700}}) {
        SCOPED_TRACE(describe(size));
        resizeWindowAndBuffers(size.width, size.height);
        const OverlayLayout layout = currentLayout();
        EXPECT_GE(layout.size.capHeight, std::max(9.0, 0.025 * size.height));
        const OverlayBox window{0, 0, size.width, size.height};
        for (const OverlayBox& panel : layout.panels) {
            EXPECT_TRUE(panel.left >= panel.right || panel.bottom >= panel.top ||
                        (inside(window, panel.left, panel.bottom) &&
                         inside(window, panel.right - 1, panel.top - 1)))
                << "a panel reaches out of the window";
        }
    }
}

// Rows of text pixels in the columns of the capital T of the object's line, "1/13 Teapot".
int capitalHeightShown(const Image& picture, const OverlayLayout& layout) {
    const PlacedText& line = layout.lines.front();
    const std::string before = line.text.substr(0, line.text.find('T'));
    const int left = int(line.x + textWidth(before, layout.size));
    const int right = int(std::ceil(line.x + textWidth(before + "T", layout.size)));
    const OverlayBox box = lineBox(layout, line);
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
        const OverlayLayout layout = currentLayout();
        ASSERT_EQ(layout.lines.front().text, "1/13 Teapot");
        const int rows = capitalHeightShown(drawWithOverlay(), layout);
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

// The panels of both overlays as the frame shown last laid them out.
std::vector<OverlayBox> panelsShown() {
    std::vector<OverlayBox> panels;
    if (viewer.showOverlay) {
        panels = overlayLayout().panels;
    }
    if (viewer.showCalls) {
        const OverlayLayout calls =
            layOutCallsPanel(callsPanelLines(), viewer.windowWidth, viewer.windowHeight, panels);
        panels.insert(panels.end(), calls.panels.begin(), calls.panels.end());
    }
    return panels;
}

// Pixels outside the scissor rectangle and outside every panel that differ from `kept`.
int outsideChanged(const Image& shown, const Image& kept) {
    const ScissorBox box = scissorBox(viewer.windowWidth, viewer.windowHeight);
    const std::vector<OverlayBox> panels = panelsShown();
    int changed = 0;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const bool inRectangle =
                x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
            const bool inPanel = std::any_of(panels.begin(), panels.end(),
                                             [&](const OverlayBox& p) { return inside(p, x, y); });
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

namespace {

bool isInk(const Rgb& c) {
    return c.r < 128;
}

// Black text on white, in window pixels, drawn by `draw`.
Image textPicture(void (*draw)(const PlacedText&, TextSize), const PlacedText& line,
                  TextSize size) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, viewer.windowWidth, 0.0, viewer.windowHeight, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glColor3f(0.0f, 0.0f, 0.0f);
    glLineWidth(strokeThickness(size));
    draw(line, size);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
    return readScreen();
}

void drawnFromTheArray(const PlacedText& line, TextSize size) {
    drawStrokeText({line}, size);
}

// The reference: GLUT drawing the same line itself, letter by letter.
void drawnByGlut(const PlacedText& line, TextSize size) {
    const float scale = size.capHeight / 100.0f; // the Roman font's capitals are 100 units tall
    glTranslatef(line.x, line.baseline, 0.0f);
    glScalef(scale, scale, 1.0f);
    glutStrokeString(GLUT_STROKE_ROMAN, reinterpret_cast<const unsigned char*>(line.text.c_str()));
}

bool inkWithin(const Image& image, int x, int y, int reach) {
    for (int nearY = std::max(0, y - reach); nearY <= std::min(image.height - 1, y + reach);
         ++nearY) {
        for (int nearX = std::max(0, x - reach); nearX <= std::min(image.width - 1, x + reach);
             ++nearX) {
            if (isInk(image.at(nearX, nearY))) {
                return true;
            }
        }
    }
    return false;
}

// The pixels of ink in `image` with none of `other`'s within `reach` rows and columns.
int inkFarFrom(const Image& image, const Image& other, int reach) {
    int far = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            far += isInk(image.at(x, y)) && !inkWithin(other, x, y, reach) ? 1 : 0;
        }
    }
    return far;
}

} // namespace

// The strokes read once and drawn from one array are GLUT's own letters. Where a curve's short
// segments were joined within a fraction of a pixel, a stroke's edge moves by a pixel here and
// there, and where wide segments meet at an angle, their corners move by up to the stroke's
// thickness. Measured on both rasterisers: of the strokes' length in pixels, 11 % (llvmpipe) and
// 18 % (softpipe) differ in 1-pixel strokes, 4 % and 14 % in 3-pixel ones, and no ink of either
// picture lies farther than a stroke's thickness from the other's. So a fifth of the length may
// differ, and no ink may lie farther. A stroke wrongly continued (a segment taken into the stroke
// before it where it shares only x or y with that stroke's end) leaves 7 to 26 pixels of ink that
// far in small type and about 170 in large, where 29 % and 39 % of the length differ.
TEST_F(Overlay, TheTextIsGlutsStrokeFontLetterForLetter) {
    const PlacedText line{"[T] Ng@jy Objeto Siguiente/Anterior glMap2f(ctrl[4]);", 6.0f, 20.0f};
    for (const float capHeight : {7.0f, 9.72f, 29.0f}) {
        SCOPED_TRACE("capitals of " + std::to_string(capHeight) + " pixels");
        const Image ours = textPicture(drawnFromTheArray, line, {capHeight});
        const Image gluts = textPicture(drawnByGlut, line, {capHeight});
        int ink = 0, differing = 0;
        for (int y = 0; y < ours.height; ++y) {
            for (int x = 0; x < ours.width; ++x) {
                ink += isInk(gluts.at(x, y)) ? 1 : 0;
                differing += isInk(ours.at(x, y)) != isInk(gluts.at(x, y)) ? 1 : 0;
            }
        }
        ASSERT_GT(ink, 300);
        const int thickness = int(strokeThickness({capHeight}));
        const int length = ink / thickness;
        EXPECT_LE(differing, length / 5) << "of strokes " << length << " pixels long";
        EXPECT_EQ(inkFarFrom(ours, gluts, thickness), 0) << "ink where GLUT's letters have none";
        EXPECT_EQ(inkFarFrom(gluts, ours, thickness), 0) << "GLUT's ink missing";
    }
}
