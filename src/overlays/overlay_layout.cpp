#include "overlays/overlay_layout.h"

#include <GL/freeglut.h>
#include <algorithm>

namespace {

// Largest first. The key list is worth showing only in the first two: below them the state lines
// alone, larger, read better.
void* const FONTS[] = {GLUT_BITMAP_HELVETICA_18, GLUT_BITMAP_HELVETICA_12,
                       GLUT_BITMAP_HELVETICA_10};
constexpr int FONTS_WITH_KEYS = 2;
constexpr int FONT_COUNT = sizeof FONTS / sizeof FONTS[0];

constexpr int PADDING = 4; // between the panel's edges and the text
// GLUT's bitmap fonts reach about a fifth of their line height below the baseline.
constexpr int DESCENT_PER_LINE_HEIGHT = 5;

int textWidth(void* font, const std::string& line) {
    return glutBitmapLength(font, reinterpret_cast<const unsigned char*>(line.c_str()));
}

int widestLine(void* font, const OverlayText& text, bool withKeys) {
    int widest = 0;
    for (const std::string& line : text.stateLines) {
        widest = std::max(widest, textWidth(font, line));
    }
    if (withKeys) {
        for (const std::string& line : text.keyLines) {
            widest = std::max(widest, textWidth(font, line));
        }
    }
    return widest;
}

// Half a line sets the key list apart from the state above it.
int sectionGap(int lineHeight) {
    return lineHeight / 2;
}

int panelHeight(void* font, const OverlayText& text, bool withKeys) {
    const int lineHeight = glutBitmapHeight(font);
    const int lines = int(text.stateLines.size() + (withKeys ? text.keyLines.size() : 0));
    return 2 * PADDING + lines * lineHeight + (withKeys ? sectionGap(lineHeight) : 0);
}

bool fits(void* font, const OverlayText& text, bool withKeys, int width, int height) {
    return 2 * PADDING + widestLine(font, text, withKeys) <= width &&
           panelHeight(font, text, withKeys) <= height;
}

OverlayLayout placeLines(void* font, const OverlayText& text, bool withKeys, int width,
                         int height) {
    OverlayLayout layout{font, glutBitmapHeight(font), {}, {}, withKeys};
    const int lineHeight = layout.lineHeight;
    const int descent = lineHeight / DESCENT_PER_LINE_HEIGHT;
    int lineTop = height - PADDING;
    auto place = [&](const std::string& line) {
        lineTop -= lineHeight;
        layout.lines.push_back({line, PADDING, lineTop + descent});
    };
    for (const std::string& line : text.stateLines) {
        place(line);
    }
    if (withKeys) {
        lineTop -= sectionGap(lineHeight);
        for (const std::string& line : text.keyLines) {
            place(line);
        }
    }
    layout.panel = {0, std::max(0, height - panelHeight(font, text, withKeys)),
                    std::min(width, 2 * PADDING + widestLine(font, text, withKeys)), height};
    return layout;
}

} // namespace

OverlayLayout layOutOverlay(const OverlayText& text, int windowWidth, int windowHeight) {
    for (int i = 0; i < FONTS_WITH_KEYS; ++i) {
        if (fits(FONTS[i], text, true, windowWidth, windowHeight)) {
            return placeLines(FONTS[i], text, true, windowWidth, windowHeight);
        }
    }
    for (void* font : FONTS) {
        if (fits(font, text, false, windowWidth, windowHeight)) {
            return placeLines(font, text, false, windowWidth, windowHeight);
        }
    }
    return placeLines(FONTS[FONT_COUNT - 1], text, false, windowWidth, windowHeight);
}
