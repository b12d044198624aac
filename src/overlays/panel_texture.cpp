#include "overlays/panel_texture.h"

#include "overlays/panels.h"

#include <GL/freeglut.h>
#include <algorithm>

namespace {

struct PanelTexture {
    GLuint texture = 0;
    // The texture's size, in powers of two as GL 1.1 asks; its texels lie on the window's pixels.
    int width = 0;
    int height = 0;
    // The panels whose pixels the texture holds, each where it lies in the window.
    std::vector<Panel> held;
    // The panels of the last frame and of the frame before, and those the last frame drew afresh.
    std::vector<Panel> shown, shownBefore, drawnAfresh;
};

PanelTexture kept;

bool contains(const std::vector<Panel>& panels, const Panel& panel) {
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
}

int powerOfTwoAtLeast(int n) {
    int power = 1;
    while (power < n) {
        power *= 2;
    }
    return power;
}

void releaseTexture() {
    glDeleteTextures(1, &kept.texture);
    kept.texture = 0;
    kept.width = kept.height = 0;
    kept.held.clear();
}

struct Extent {
    int right, top;
};

Extent extentOf(const std::vector<Panel>& panels) {
    Extent extent{0, 0};
    for (const Panel& panel : panels) {
        extent.right = std::max(extent.right, panel.box.right);
        extent.top = std::max(extent.top, panel.box.top);
    }
    return extent;
}

bool textureCovers(Extent extent) {
    return kept.texture != 0 && extent.right <= kept.width && extent.top <= kept.height;
}

void makeTexture(Extent extent) {
    releaseTexture();
    kept.width = powerOfTwoAtLeast(extent.right);
    kept.height = powerOfTwoAtLeast(extent.top);
    glPushAttrib(GL_TEXTURE_BIT);
    glGenTextures(1, &kept.texture);
    glBindTexture(GL_TEXTURE_2D, kept.texture);
    // Texel for pixel: nothing is filtered, and there are no smaller levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE8_ALPHA8, kept.width, kept.height, 0,
                 GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, nullptr);
    glPopAttrib();
}

// The texture holds the panels as they are to be laid over the frame: the text's coverage, drawn
// where the panels go in the window, read back, and coloured. Reading makes GL finish all drawing
// first; the next frame covers what is drawn here.
void copyIntoTexture(const std::vector<Panel>& panels) {
    beginPanels();
    glDisable(GL_SCISSOR_TEST);
    drawPanels(panels, PanelWriting::AsCoverage);
    glBindTexture(GL_TEXTURE_2D, kept.texture);
    // Rows of one and two bytes a pixel, packed tight.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const Panel& panel : panels) {
        const OverlayBox& b = panel.box;
        const int width = b.right - b.left;
        const int height = b.top - b.bottom;
        std::vector<GLubyte> coverage(size_t(width) * size_t(height));
        glReadPixels(b.left, b.bottom, width, height, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
        glTexSubImage2D(GL_TEXTURE_2D, 0, b.left, b.bottom, width, height, GL_LUMINANCE_ALPHA,
                        GL_UNSIGNED_BYTE, panelPixelsOfCoverage(coverage).data());
    }
    glPopClientAttrib();
    endPanels();
    kept.held.insert(kept.held.end(), panels.begin(), panels.end());
}

// The panels blended over the frame from the texture, which holds them as they are shown.
void drawFromTexture(const std::vector<Panel>& panels) {
    if (panels.empty()) {
        return;
    }
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, kept.texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    const auto corner = [](int x, int y) {
        glTexCoord2f(float(x) / float(kept.width), float(y) / float(kept.height));
        glVertex2i(x, y);
    };
    glBegin(GL_QUADS);
    for (const Panel& panel : panels) {
        const OverlayBox& b = panel.box;
        corner(b.left, b.bottom);
        corner(b.right, b.bottom);
        corner(b.right, b.top);
        corner(b.left, b.top);
    }
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

} // namespace

PanelsToShow sortPanels(const std::vector<Panel>& panels) {
    // The panels of one frame never overlap, but one shown no more may lie under one that is:
    // only the panels shown stay held.
    std::erase_if(kept.held, [&](const Panel& panel) { return !contains(panels, panel); });
    PanelsToShow sorted;
    kept.drawnAfresh.clear();
    for (const Panel& panel : panels) {
        const bool fromTexture = contains(kept.held, panel);
        sorted.push_back({panel, fromTexture});
        if (!fromTexture) {
            kept.drawnAfresh.push_back(panel);
        }
    }
    kept.shownBefore = std::move(kept.shown);
    kept.shown = panels;
    return sorted;
}

void settlePanelTexture() {
    if (kept.shown.empty()) {
        if (kept.texture != 0) {
            releaseTexture();
        }
        return;
    }
    std::vector<Panel> settled;
    std::copy_if(kept.drawnAfresh.begin(), kept.drawnAfresh.end(), std::back_inserter(settled),
                 [](const Panel& panel) {
                     return contains(kept.shownBefore, panel) && !highlighted(panel);
                 });
    if (settled.empty()) {
        return;
    }
    const Extent extent = extentOf(kept.shown);
    if (!textureCovers(extent)) {
        settled.insert(settled.end(), kept.held.begin(), kept.held.end());
        makeTexture(extent);
    }
    copyIntoTexture(settled);
}

void releasePanelTexture() {
    if (kept.texture != 0) {
        releaseTexture();
    }
    kept = PanelTexture{};
}

void drawPanelsShown(const PanelsToShow& panels) {
    for (size_t first = 0; first < panels.size();) {
        std::vector<Panel> run;
        size_t next = first;
        for (; next < panels.size() && panels[next].fromTexture == panels[first].fromTexture;
             ++next) {
            run.push_back(panels[next].panel);
        }
        if (panels[first].fromTexture) {
            drawFromTexture(run);
        } else {
            drawPanelBoxes(run, PanelWriting::Blended);
        }
        first = next;
    }
    if (!kept.drawnAfresh.empty()) {
        drawPanelTexts(kept.drawnAfresh, PanelWriting::Blended);
    }
}
