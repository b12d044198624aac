// The calls panel on real pixels: clear of the state overlay and inside the window at every size,
// cut where the window is too small, drawn over the scissor rectangle, gone without a trace when
// switched off, and leaving the GL state as it found it.
#include "support/gl_session.h"
#include "support/gl_state_snapshot.h"
#include "support/panel_probes.h"

#include "app/window_events.h"
#include "core/switches.h"
#include "core/viewer_state.h"
#include "frame/frame.h"
#include "input/keyboard.h"
#include "input/menu.h"
#include "input/mouse.h"
#include "input/special_keys.h"
#include "overlays/calls_panel.h"
#include "overlays/overlays.h"

#include <GL/freeglut.h>
#include <algorithm>

namespace {

bool empty(const OverlayBox& box) {
    // Zero or negative width or height counts as empty, so the all-zero box that currentLayout
    // passes for a hidden overlay is empty too.
    return box.left >= box.right || box.bottom >= box.top;
}

bool overlap(const OverlayBox& a, const OverlayBox& b) {
    // The edges are half-open: a box ending at 100 and one starting at 100 only touch and do not
    // overlap. The empty checks matter because a box with left and right both 5 would otherwise
    // pass the horizontal comparisons against one spanning 0 to 10.
    return !empty(a) && !empty(b) && a.left < b.right && b.left < a.right && a.bottom < b.top &&
           b.bottom < a.top;
}

std::vector<Panel> callsPanel() {
    return overlayPanels().calls;
}

// The smallest box that holds every panel.
OverlayBox bounds(const std::vector<Panel>& panels) {
    OverlayBox box{0, 0, 0, 0};
    for (const Panel& panel : panels) {
        const OverlayBox& b = panel.box;
        box = empty(box) ? b
                         : OverlayBox{std::min(box.left, b.left), std::min(box.bottom, b.bottom),
                                      std::max(box.right, b.right), std::max(box.top, b.top)};
    }
    return box;
}

bool overlapsAny(const std::vector<Panel>& a, const std::vector<Panel>& b) {
    for (const Panel& p : a) {
        for (const Panel& q : b) {
            if (overlap(p.box, q.box)) {
                return true;
            }
        }
    }
    return false;
}

struct Size {
    int width, height;
};

// Both overlays over the frame in the back buffer, as a frame draws them, the calls panel on.
void drawWithTheCallsPanel() {
    viewer.showCalls = true;
    drawOverlays();
    viewer.showCalls = false;
}

bool isCutLine(const std::string& line) {
    return line.rfind("/* ", 0) == 0 && line.find(" cut: ") != std::string::npos;
}

} // namespace

using CallsPanelDrawing = ViewerTest;

TEST_F(CallsPanelDrawing, StaysInsideTheWindowClearOfTheOverlayAndIsCutInASmallOne) {
    for (const Size size : {Size{1920, 1080}, Size{640, 480}, Size{480, 360}, Size{320, 240},
                            Size{160, 120}, Size{40, 30}}) {
        for (const bool overlayShown : {false, true}) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) +
                         (overlayShown ? " with the overlay" : ""));
            quietReshape(size.width, size.height);
            viewer.showOverlay = overlayShown;
            viewer.showCalls = true;
            const OverlayPanels panels = overlayPanels();
            if (overlayShown) {
                EXPECT_FALSE(overlapsAny(panels.calls, panels.state));
            }
            const OverlayBox box = bounds(panels.calls);
            if (!panels.calls.empty()) {
                EXPECT_GE(box.left, 0);
                EXPECT_GE(box.bottom, 0);
                EXPECT_LE(box.right, size.width);
                EXPECT_LE(box.top, size.height);
            }
            const std::vector<std::string> shown = textsOf(panels.calls);
            const bool cut = !shown.empty() && isCutLine(shown.front());
            if (size.height <= 120) {
                EXPECT_TRUE(shown.empty() || cut);
            }
        }
    }
}

// Both on: the overlay's panels show as they do alone, and the calls panel's text is drawn.
TEST_F(CallsPanelDrawing, DrawnBesideTheOverlayItLeavesTheOverlayAsItIsAlone) {
    for (const Size size : {Size{480, 360}, Size{320, 240}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        quietReshape(size.width, size.height);
        viewer.showOverlay = true;
        drawSelectedObject();
        drawOverlays();
        const Image alone = readScreen();
        drawSelectedObject();
        drawWithTheCallsPanel();
        const Image both = readScreen();
        viewer.showCalls = true;
        const OverlayPanels panels = overlayPanels();
        viewer.showCalls = false;
        int changedInOverlay = 0;
        for (const Panel& panel : panels.state) {
            const OverlayBox& box = panel.box;
            for (int y = box.bottom; y < box.top; ++y) {
                for (int x = box.left; x < box.right; ++x) {
                    changedInOverlay += withinTolerance(alone.at(x, y), both.at(x, y), 0) ? 0 : 1;
                }
            }
        }
        EXPECT_EQ(changedInOverlay, 0);
        int text = 0;
        for (const Panel& panel : panels.calls) {
            const OverlayBox& box = panel.box;
            for (int y = box.bottom; y < box.top; ++y) {
                for (int x = box.left; x < box.right; ++x) {
                    text += isText(both.at(x, y)) ? 1 : 0;
                }
            }
        }
        EXPECT_GE(text, 50 * int(linesOf(panels.calls).size())) << "pixels of the calls' text";
    }
}

// Outside the scissor rectangle the window keeps the picture of the moment the rectangle went on:
// the panel lies over it whole while it is on, and once it is off that picture is back.
TEST_F(CallsPanelDrawing, WithTheScissorTestOnItIsWholeAndOffItLeavesNoTrace) {
    ConsoleCapture quiet;
    recordShownFrames();
    onKey('k', 0, 0);
    const Image kept = lastShownFrame();
    onKey('g', 0, 0);
    // The panel's top-right corner lies outside the scissor rectangle, in the window's middle.
    const OverlayBox panels = bounds(callsPanel());
    int textOutside = 0;
    for (int y = 3 * 360 / 4; y < panels.top; ++y) {
        for (int x = panels.left; x < panels.right; ++x) {
            textOutside += isText(lastShownFrame().at(x, y)) ? 1 : 0;
        }
    }
    EXPECT_GE(textOutside, 100) << "the calls above the scissor rectangle";
    onKey('l', 0, 0); // other calls: the panel changes over the kept picture
    onKey('g', 0, 0);
    const Image afterwards = lastShownFrame();
    const ScissorBox box = scissorBox(viewer.windowWidth, viewer.windowHeight);
    int changedOutside = 0;
    for (int y = 0; y < afterwards.height; ++y) {
        for (int x = 0; x < afterwards.width; ++x) {
            const bool inRectangle =
                x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
            changedOutside +=
                !inRectangle && !withinTolerance(afterwards.at(x, y), kept.at(x, y), 0) ? 1 : 0;
        }
    }
    EXPECT_EQ(changedOutside, 0) << "pixels outside the rectangle left by the panel";
}

TEST_F(CallsPanelDrawing, OffAgainGivesBackThePictureTheSameStateDrawsWithoutIt) {
    ConsoleCapture quiet;
    recordShownFrames();
    onKey('l', 0, 0);
    const Image before = lastShownFrame();
    onKey('g', 0, 0);
    // Without this check the last comparison would also pass if the key had never shown the panel.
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
        drawWithTheCallsPanel();
        EXPECT_EQ(describeDifferences(before, glStateSnapshot()), "");
        for (const char* key = keys; *key != '\0'; ++key) {
            onKey(static_cast<unsigned char>(*key), 0, 0);
        }
    }
}

namespace {

// Matches any part of the label and returns the first hit, so the text passed in must occur in one
// entry only.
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
         // freeglut reports the wheel as buttons 3 and 4, and one notch arrives as a press
         // followed by a release.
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
        const std::vector<CallsPanelLine> before = callsPanelLines();
        glutSpy.redisplays = 0;
        input.act();
        displayIfPosted();
        EXPECT_NE(callsPanelLines(), before) << "the input changes a call";
        const Image shown = lastShownFrame();
        renderFrame();
        EXPECT_TRUE(sameImage(shown, lastShownFrame()));
    }
}
