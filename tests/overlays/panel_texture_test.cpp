// The overlays' panels as frames show them, laid over the object from their texture or drawn
// afresh: the picture is always the one that drawing every panel afresh gives; text is drawn only
// for a panel that changed, and copied into the texture only once it stays the same; with both
// overlays off no texture is left.
#include "support/gl_session.h"
#include "support/gl_state_snapshot.h"
#include "support/panel_probes.h"

#include "calls/gl_call_spy.h"
#include "core/camera.h"
#include "core/viewer_state.h"
#include "frame/frame.h"
#include "overlays/overlays.h"
#include "overlays/panel_texture.h"
#include "overlays/panels.h"

#include <algorithm>
#include <string>

namespace {

// The 1280 x 1024 window shows the calls panel's glRotatef line, which changes in every frame of
// a spinning object; the start window cuts the panel above it.
struct WindowSize {
    int width, height;
};
constexpr WindowSize START_WINDOW{480, 360};
constexpr WindowSize LARGE_WINDOW{1280, 1024};
// Met in this order with the overlays on, the window outgrows the texture of the size before:
// the first's (256 x 128) is too low for the second, that one (256 x 1024) too narrow for the
// third, and the last outgrows both ways what the one before needed.
constexpr WindowSize GROWING_WINDOWS[] = {{240, 120}, {240, 700}, START_WINDOW, LARGE_WINDOW};

// A degree further, as the spin turns the object from one frame to the next.
void turnTheObject() {
    viewer.spinAngle += 1.0f;
    applyView();
}

void showBothOverlays() {
    viewer.showOverlay = true;
    viewer.showCalls = true;
}

std::vector<Panel> everyPanel() {
    OverlayPanels panels = overlayPanels();
    panels.state.insert(panels.state.end(), panels.calls.begin(), panels.calls.end());
    return panels.state;
}

// Both overlays drawn afresh over the object, every panel and all of its text, together, as the
// first frame that shows them draws them.
Image drawnAfresh() {
    drawSelectedObject();
    beginPanels();
    drawPanels(everyPanel(), PanelWriting::Blended);
    endPanels();
    return readScreen();
}

int panelPixelsDiffering(const Image& a, const Image& b) {
    int differing = 0;
    for (const Panel& panel : everyPanel()) {
        const OverlayBox& box = panel.box;
        for (int y = box.bottom; y < box.top; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                differing += withinTolerance(a.at(x, y), b.at(x, y), 0) ? 0 : 1;
            }
        }
    }
    return differing;
}

Image frameShown() {
    const FramePixels frame = renderFrameAndRead();
    return {frame.width, frame.height, frame.rgb};
}

// The calls of one frame that the spy sees.
struct FrameCalls {
    int textDraws = 0; // glutStrokeString: a line of the panels drawn afresh
    int copies = 0;    // glTexSubImage2D: panels put into the texture
};

FrameCalls callsOfAFrame() {
    glCallSpy.calls.clear();
    renderFrame();
    FrameCalls counted;
    for (const SpiedCall& call : glCallSpy.calls) {
        counted.textDraws += call.name == "glutStrokeString" ? 1 : 0;
        counted.copies += call.name == "glTexSubImage2D" ? 1 : 0;
    }
    return counted;
}

size_t panelCount() {
    return everyPanel().size();
}

size_t lineCount() {
    return linesOf(everyPanel()).size();
}

// Texture names come from 1 up; the viewer makes no other textures.
bool anyTextureExists() {
    for (GLuint name = 1; name <= 64; ++name) {
        if (glIsTexture(name) == GL_TRUE) {
            return true;
        }
    }
    return false;
}

} // namespace

using PanelTexture = ViewerTest;

// The first two frames after a change draw the panels afresh, the second copying them into the
// texture after its swap, the later ones lay them over the object from it; then the spin changes
// one line in every frame. Whichever way, the panels show what drawing them all afresh shows, and
// GL takes every call: the window grows with the overlays on, past the texture's size. The sphere
// has no seams: along the teapot's, llvmpipe breaks a few depth ties either way depending on what
// it drew before.
TEST_F(PanelTexture, EveryFrameShowsWhatDrawingEveryPanelAfreshShows) {
    selectObject("Esfera");
    for (const char* keys : {"", "l", "pat"}) {
        pressKeys(keys);
        showBothOverlays();
        for (const WindowSize size : GROWING_WINDOWS) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) +
                         " after the keys \"" + keys + '"');
            resizeWindowAndBuffers(size.width, size.height);
            for (int frame = 1; frame <= 6; ++frame) {
                SCOPED_TRACE("frame " + std::to_string(frame));
                if (frame > 3) {
                    turnTheObject(); // a line that the texture holds changes
                }
                const ConsoleCapture console;
                const Image shown = frameShown();
                EXPECT_EQ(console.lines(), std::vector<std::string>{}) << "no GL error named";
                EXPECT_EQ(panelPixelsDiffering(shown, drawnAfresh()), 0);
            }
        }
        viewer.showOverlay = viewer.showCalls = false;
        pressKeys(keys);
    }
}

TEST_F(PanelTexture, TextIsDrawnOnlyForPanelsThatChangedAndCopiedOnceTheyStay) {
    resizeWindowAndBuffers(LARGE_WINDOW.width, LARGE_WINDOW.height);
    showBothOverlays();
    const FrameCalls switchedOn = callsOfAFrame();
    EXPECT_EQ(switchedOn.textDraws, int(lineCount())) << "every panel drawn afresh";
    EXPECT_EQ(switchedOn.copies, 0);
    const FrameCalls settling = callsOfAFrame();
    EXPECT_EQ(settling.textDraws, 2 * int(lineCount())) << "drawn afresh, then as coverage";
    EXPECT_EQ(settling.copies, int(panelCount())) << "every panel, unchanged, into the texture";
    for (int frame = 3; frame <= 5; ++frame) {
        SCOPED_TRACE("still, frame " + std::to_string(frame));
        const FrameCalls still = callsOfAFrame();
        EXPECT_EQ(still.textDraws, 0);
        EXPECT_EQ(still.copies, 0);
    }
    // The first turn brings the glRotatef line into the panel and moves the lines below it, which
    // settle as any changed panel does, in two frames.
    for (int frame = 1; frame <= 2; ++frame) {
        turnTheObject();
        callsOfAFrame();
    }
    for (int frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE("spinning, frame " + std::to_string(frame));
        turnTheObject();
        const FrameCalls spinning = callsOfAFrame();
        EXPECT_EQ(spinning.textDraws, 1) << "the glRotatef line alone, on its panel";
        EXPECT_EQ(spinning.copies, 0) << "a line that changes in every frame stays out";
    }
}

// Off, the overlays cost nothing: no texture is kept for them, and a frame asks nothing of GL for
// them.
TEST_F(PanelTexture, WithBothOverlaysOffNoTextureIsLeftAndAFrameDrawsNothingOfThem) {
    showBothOverlays();
    for (int frame = 1; frame <= 3; ++frame) {
        renderFrame();
    }
    EXPECT_TRUE(anyTextureExists());
    viewer.showCalls = false;
    renderFrame();
    EXPECT_TRUE(anyTextureExists()) << "the state overlay still uses it";
    viewer.showOverlay = false;
    renderFrame();
    EXPECT_FALSE(anyTextureExists());
    for (int frame = 1; frame <= 2; ++frame) {
        glCallSpy.calls.clear();
        renderFrame();
        for (const SpiedCall& call : glCallSpy.calls) {
            EXPECT_TRUE(call.name.find("Tex") == std::string::npos &&
                        call.name != "glutStrokeString")
                << call.name << " in a frame with both overlays off";
        }
    }
}

// Laid over the object from the texture, the panels leave the GL state as they found it, as
// drawing them afresh does.
TEST_F(PanelTexture, LayingThePanelsOverTheFrameLeavesTheGlStateAsItFoundIt) {
    for (const char* keys : {"", "k", "ltas"}) {
        SCOPED_TRACE(std::string("after the keys \"") + keys + '"');
        pressKeys(keys);
        showBothOverlays();
        for (int frame = 1; frame <= 3; ++frame) {
            drawSelectedObject();
            const GlStateSnapshot before = glStateSnapshot();
            drawOverlays();
            EXPECT_EQ(describeDifferences(before, glStateSnapshot()), "") << "frame " << frame;
            settlePanelTexture();
        }
        viewer.showOverlay = viewer.showCalls = false;
        pressKeys(keys);
    }
}
