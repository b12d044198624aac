// The calls panel on real pixels: clear of the state overlay and inside the window at every size,
// cut with a mark where the window is too small, drawn over the scissor rectangle, gone without a
// trace when switched off, and leaving the GL state as it found it.
#include "support/gl_session.h"
#include "support/gl_state_snapshot.h"

#include "app/window_events.h"
#include "core/viewer_state.h"
#include "frame/frame.h"
#include "input/keyboard.h"
#include "input/menu.h"
#include "input/mouse.h"
#include "input/special_keys.h"
#include "overlays/calls_panel.h"
#include "overlays/calls_text.h"
#include "overlays/overlay.h"

#include <GL/freeglut.h>
#include <algorithm>

namespace {

bool empty(const OverlayBox& box) {
    return box.left >= box.right || box.bottom >= box.top;
}

bool overlap(const OverlayBox& a, const OverlayBox& b) {
    return !empty(a) && !empty(b) && a.left < b.right && b.left < a.right && a.bottom < b.top &&
           b.bottom < a.top;
}

OverlayLayout currentLayout() {
    return callsPanelLayout();
}

// The smallest box that holds every panel of a layout.
OverlayBox bounds(const OverlayLayout& layout) {
    OverlayBox box{0, 0, 0, 0};
    for (const OverlayBox& panel : layout.panels) {
        box = empty(box)
                  ? panel
                  : OverlayBox{std::min(box.left, panel.left), std::min(box.bottom, panel.bottom),
                               std::max(box.right, panel.right), std::max(box.top, panel.top)};
    }
    return box;
}

bool overlapsAny(const OverlayLayout& a, const OverlayLayout& b) {
    for (const OverlayBox& p : a.panels) {
        for (const OverlayBox& q : b.panels) {
            if (overlap(p, q)) {
                return true;
            }
        }
    }
    return false;
}

struct Size {
    int width, height;
};

// Dark text, as the overlay writes it.
bool isText(const Rgb& c) {
    return c.r < 60 && c.g < 60 && c.b < 60;
}

} // namespace

using CallsPanelDrawing = ViewerTest;

TEST_F(CallsPanelDrawing, StaysInsideTheWindowClearOfTheOverlayAndMarksWhereItIsCut) {
    for (const Size size : {Size{1920, 1080}, Size{640, 480}, Size{480, 360}, Size{320, 240},
                            Size{160, 120}, Size{40, 30}}) {
        for (const bool overlayShown : {false, true}) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) +
                         (overlayShown ? " with the overlay" : ""));
            quietReshape(size.width, size.height);
            viewer.showOverlay = overlayShown;
            const CallLines lines = callsPanelLines();
            const OverlayLayout layout = currentLayout();
            if (overlayShown) {
                EXPECT_FALSE(overlapsAny(layout, overlayLayout()));
            }
            const OverlayBox panels = bounds(layout);
            if (!layout.lines.empty()) {
                EXPECT_GE(panels.left, 0);
                EXPECT_GE(panels.bottom, 0);
                EXPECT_LE(panels.right, size.width);
                EXPECT_LE(panels.top, size.height);
            }
            ASSERT_LE(layout.lines.size(), lines.size());
            const bool cut = layout.lines.size() < lines.size();
            for (size_t i = 0; i < layout.lines.size(); ++i) {
                const bool last = i + 1 == layout.lines.size();
                EXPECT_EQ(layout.lines[i].text, cut && last ? CALLS_CUT_MARK : lines[i]);
                EXPECT_GE(layout.lines[i].baseline, panels.bottom);
                EXPECT_LT(layout.lines[i].baseline, panels.top);
            }
            if (size.height >= 1080) {
                EXPECT_FALSE(cut) << "a full-screen window shows every call";
            }
            if (size.height <= 120) {
                EXPECT_TRUE(cut);
            }
        }
    }
}

// Both on: the overlay's panel shows as it does alone, and the calls panel's text is drawn.
TEST_F(CallsPanelDrawing, DrawnBesideTheOverlayItLeavesTheOverlayAsItIsAlone) {
    for (const Size size : {Size{480, 360}, Size{320, 240}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        quietReshape(size.width, size.height);
        viewer.showOverlay = true;
        drawSelectedObject();
        drawOverlay();
        const Image alone = readScreen();
        drawCallsPanel();
        const Image both = readScreen();
        int changedInOverlay = 0;
        for (const OverlayBox& box : overlayLayout().panels) {
            for (int y = box.bottom; y < box.top; ++y) {
                for (int x = box.left; x < box.right; ++x) {
                    changedInOverlay += withinTolerance(alone.at(x, y), both.at(x, y), 0) ? 0 : 1;
                }
            }
        }
        EXPECT_EQ(changedInOverlay, 0);
        const OverlayLayout layout = currentLayout();
        int text = 0;
        for (const OverlayBox& box : layout.panels) {
            for (int y = box.bottom; y < box.top; ++y) {
                for (int x = box.left; x < box.right; ++x) {
                    text += isText(both.at(x, y)) ? 1 : 0;
                }
            }
        }
        EXPECT_GE(text, 50 * int(layout.lines.size())) << "dark pixels of the calls' text";
    }
}

TEST_F(CallsPanelDrawing, WithTheScissorTestOnItIsWholeAndOffItLeavesNoTrace) {
    ConsoleCapture quiet;
    recordShownFrames();
    onKey('k', 0, 0);
    onKey('g', 0, 0);
    // The panel's top-right corner lies outside the scissor rectangle, in the window's middle.
    const OverlayBox panels = bounds(currentLayout());
    int textOutside = 0;
    for (int y = 3 * 360 / 4; y < panels.top; ++y) {
        for (int x = panels.left; x < panels.right; ++x) {
            textOutside += isText(lastShownFrame().at(x, y)) ? 1 : 0;
        }
    }
    EXPECT_GE(textOutside, 100) << "the calls above the scissor rectangle";
    onKey('l', 0, 0);
    onKey('g', 0, 0);
    const Image afterwards = lastShownFrame();
    onKey('k', 0, 0); // a whole frame without the scissor test
    EXPECT_TRUE(sameImage(afterwards, lastShownFrame()));
}

TEST_F(CallsPanelDrawing, OffAgainGivesBackThePictureTheSameStateDrawsWithoutIt) {
    ConsoleCapture quiet;
    recordShownFrames();
    onKey('l', 0, 0);
    const Image before = lastShownFrame();
    onKey('g', 0, 0);
    EXPECT_FALSE(sameImage(lastShownFrame(), before)) << "the panel was shown";
    onKey('g', 0, 0);
    EXPECT_TRUE(sameImage(lastShownFrame(), before));
}

TEST_F(CallsPanelDrawing, DrawingItLeavesTheGlStateAsItFoundIt) {
    for (const char* keys : {"", "k", "ltas", "hsp"}) {
        SCOPED_TRACE(std::string("after the keys \"") + keys + '"');
        ConsoleCapture quiet;
        for (const char* key = keys; *key != '\0'; ++key) {
            onKey(static_cast<unsigned char>(*key), 0, 0);
        }
        drawSelectedObject();
        const GlStateSnapshot before = glStateSnapshot();
        drawCallsPanel();
        EXPECT_EQ(describeDifferences(before, glStateSnapshot()), "");
        for (const char* key = keys; *key != '\0'; ++key) {
            onKey(static_cast<unsigned char>(*key), 0, 0);
        }
    }
}

namespace {

int menuValue(const std::string& label) {
    for (const MenuEntryAdded& entry : menuEntriesAdded()) {
        if (entry.label.find(label) != std::string::npos) {
            return entry.value;
        }
    }
    ADD_FAILURE() << "no menu entry " << label;
    return 0;
}

struct Input {
    const char* name;
    void (*act)();
};

const Input INPUTS[] = {
    {"a toggle key", [] { onKey('s', 0, 0); }},
    {"the projection key", [] { onKey('p', 0, 0); }},
    {"Up", [] { onSpecialKey(GLUT_KEY_UP, 0, 0); }},
    {"Right", [] { onSpecialKey(GLUT_KEY_RIGHT, 0, 0); }},
    {"a drag",
     [] {
         onMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 100, 100);
         onMotion(130, 90);
         onMouse(GLUT_LEFT_BUTTON, GLUT_UP, 130, 90);
     }},
    {"a wheel notch",
     [] {
         onMouse(4, GLUT_DOWN, 100, 100);
         onMouse(4, GLUT_UP, 100, 100);
     }},
    {"the menu's lines entry", [] { onMenu(menuValue("[l]_Lineas")); }},
    {"a reshape", [] { onReshape(400, 300); }},
};

} // namespace

// The frame shown after an input, drawn by the input or by the redisplay it posted, is the frame
// the state now draws: the calls never lag behind an input that changed them.
TEST_F(CallsPanelDrawing, ShowsTheCallsOfTheNewStateAtOnceAfterEveryInput) {
    for (const Input& input : INPUTS) {
        SCOPED_TRACE(input.name);
        SetUp();
        ConsoleCapture quiet;
        recordShownFrames();
        onKey('g', 0, 0);
        const CallLines before = callsPanelLines();
        glutSpy.redisplays = 0;
        input.act();
        displayIfPosted();
        EXPECT_NE(callsPanelLines(), before) << "the input changes a call";
        const Image shown = lastShownFrame();
        renderFrame();
        EXPECT_TRUE(sameImage(shown, lastShownFrame()));
    }
}
