// The calls panel as it reads: type that reads from the back of a hall in every window, the teapot
// of the start left in sight, the object's own calls kept where the list is cut and the cut said,
// and what the latest input changed picked out until the next input.
#include "support/gl_session.h"
#include "support/panel_probes.h"

#include "core/viewer_state.h"
#include "frame/frame.h"
#include "input/keyboard.h"
#include "overlays/calls_panel.h"
#include "overlays/overlays.h"

#include <algorithm>

namespace {

std::vector<Panel> callsPanel() {
    return overlayPanels().calls;
}

// A frame drawn with the panel on, as the window shows it.
std::vector<Panel> showThePanel() {
    viewer.showCalls = true;
    renderFrame();
    return callsPanel();
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

struct WindowSize {
    int width, height;
};

} // namespace

using CallsPanel = ViewerTest;

TEST_F(CallsPanel, CapitalsStandAFortiethOfTheWindowsHeightAndNinePixelsAtLeast) {
    for (const WindowSize size : {WindowSize{240, 180}, WindowSize{480, 360}, WindowSize{960, 720},
                                  WindowSize{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        resizeWindowAndBuffers(size.width, size.height);
        EXPECT_GE(showThePanel().front().size.capHeight, std::max(9.0, 0.025 * size.height));
    }
}

// At the start the teapot stands in the middle of the window; the panel leaves it in sight.
TEST_F(CallsPanel, AtTheStartItCoversAtMostAQuarterOfTheTeapot) {
    for (const WindowSize size : {WindowSize{480, 360}, WindowSize{960, 720},
                                  WindowSize{1280, 1024}, WindowSize{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        resizeWindowAndBuffers(size.width, size.height);
        drawSelectedObject();
        const Image teapot = readScreen();
        const std::vector<Panel> panels = showThePanel();
        int pixels = 0, covered = 0;
        for (int y = 0; y < teapot.height; ++y) {
            for (int x = 0; x < teapot.width; ++x) {
                if (colorNear(teapot.at(x, y), BACKGROUND, 0)) {
                    continue;
                }
                ++pixels;
                covered += insideAnyPanel(panels, x, y) ? 1 : 0;
            }
        }
        ASSERT_GT(pixels, 10000);
        EXPECT_LE(covered, pixels / 4) << "of " << pixels << " teapot pixels";
    }
}

// The start window holds fewer lines than the frame's record: the object's calls stay whole, and
// the first line says how many calls are left out and where they all are.
TEST_F(CallsPanel, WhereTheListIsCutItKeepsTheObjectsCallsAndSaysHowManyItCut) {
    const std::vector<std::string> shown = textsOf(showThePanel());
    std::vector<std::string> objectCalls;
    size_t calls = 0;
    for (const CallsPanelLine& line : callsPanelLines()) {
        if (!line.heading) {
            ++calls;
            if (line.group == CallGroup::OBJECT) {
                objectCalls.push_back(line.text);
            }
        }
    }
    ASSERT_LT(shown.size(), calls);
    for (const std::string& call : objectCalls) {
        EXPECT_TRUE(contains(shown, call)) << call << " was cut";
    }
    const size_t callsShown = size_t(std::count_if(
        shown.begin(), shown.end(), [](const auto& t) { return t.rfind("/*", 0) != 0; }));
    EXPECT_EQ(shown.front(), callsCutLine(calls - callsShown));
}

// s changes the shade model: its call is picked out, in the panel and on the screen, until the
// next input, which changes nothing here.
TEST_F(CallsPanel, TheCallsTheLatestInputChangedArePickedOutUntilTheNextInput) {
    showThePanel();
    recordShownFrames();
    pressKey('s');
    std::vector<std::string> picked;
    for (const PlacedText& line : linesOf(callsPanel())) {
        if (line.highlighted) {
            picked.push_back(line.text);
        }
    }
    EXPECT_EQ(picked, std::vector<std::string>{"glShadeModel(GL_FLAT);"});
    const auto highlighterYellow = [](const Image& frame) {
        int yellow = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const Rgb c = frame.at(x, y);
                yellow += c.r > 200 && c.g > 180 && c.b < 140 ? 1 : 0;
            }
        }
        return yellow;
    };
    EXPECT_GT(highlighterYellow(lastShownFrame()), 100);
    pressKey('i');
    pressKey('i');
    const std::vector<PlacedText> lines = linesOf(callsPanel());
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                             [](const PlacedText& line) { return line.highlighted; }));
    EXPECT_EQ(highlighterYellow(lastShownFrame()), 0);
}
