#include "overlays/stroke_text.h"

#include <GL/freeglut.h>
#include <algorithm>

namespace {

// GLUT's Roman stroke font, proportional, so that a line is no wider than it needs to be.
void* const FONT = GLUT_STROKE_ROMAN;
// In the font's own units: its capitals stand 100 units tall, its brackets reach 119 above the
// baseline and its descenders 33 below.
constexpr float FONT_CAP_HEIGHT = 100.0f;
constexpr float FONT_ASCENT = 119.05f;
constexpr float FONT_DESCENT = 33.33f;

// Capitals of 2.5 % of the window's height read from the back of a lecture hall; a little more
// keeps them there after rounding to whole pixels. Never smaller than the 9-pixel capitals of the
// bitmap font that a window of the default size used to get.
constexpr float CAP_HEIGHT_PER_WINDOW_HEIGHT = 0.027f;
constexpr float MIN_CAP_HEIGHT = 9.0f;

constexpr float LINE_HEIGHT_PER_CAP = 1.6f;
// Strokes a ninth of a capital thick: about as bold as a book's type, and never under one pixel.
constexpr float CAPS_PER_STROKE = 9.0f;

float unitsToPixels(TextSize size) {
    return size.capHeight / FONT_CAP_HEIGHT;
}

const unsigned char* glutString(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.c_str());
}

// glutStrokeString moves the modelview matrix on after every letter, so each line is drawn in
// a matrix bracket of its own.
void recordLines(const std::vector<PlacedText>& lines, TextSize size) {
    const float scale = unitsToPixels(size);
    for (const PlacedText& line : lines) {
        glPushMatrix();
        glTranslatef(line.x, line.baseline, 0.0f);
        glScalef(scale, scale, 1.0f);
        glutStrokeString(FONT, glutString(line.text));
        glPopMatrix();
    }
}

} // namespace

TextSize textSizeForWindowHeight(int windowHeight) {
    return {std::max(MIN_CAP_HEIGHT, CAP_HEIGHT_PER_WINDOW_HEIGHT * float(windowHeight))};
}

TextSize shrunk(TextSize size, float factor) {
    return {size.capHeight * factor};
}

float lineHeight(TextSize size) {
    return LINE_HEIGHT_PER_CAP * size.capHeight;
}

float ascent(TextSize size) {
    return FONT_ASCENT * unitsToPixels(size);
}

float descent(TextSize size) {
    return FONT_DESCENT * unitsToPixels(size);
}

float strokeThickness(TextSize size) {
    return std::max(1.0f, size.capHeight / CAPS_PER_STROKE);
}

float textWidth(const std::string& text, TextSize size) {
    return glutStrokeLengthf(FONT, glutString(text)) * unitsToPixels(size);
}

// glutStrokeCharacter sends every stroke as a glBegin/glEnd line strip: a panel of text is
// thousands of immediate-mode vertices, and sent afresh every frame they cost as much processor
// time as the object under them. Recorded once into a display list, they reach the driver as one
// prepared batch that glCallList replays; the list is recorded again only when the text or its
// size changes. The objects keep to immediate mode, where every call can be read in the code;
// the text is only the overlay's picture of the state.
void drawStrokeText(StrokeTextCache& cache, const std::vector<PlacedText>& lines, TextSize size) {
    // Smoothing would blend the strokes' edges into the panel: crisp lines read better at a
    // distance and keep the text the same whatever the antialiasing switch says.
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_LINE_STIPPLE);
    glLineWidth(strokeThickness(size));
    if (cache.displayList == 0) {
        cache.displayList = glGenLists(1);
        cache.lines.clear();
    }
    if (cache.displayList == 0) {
        recordLines(lines, size); // no list to be had: drawn directly, at the higher cost
        return;
    }
    if (lines != cache.lines || size != cache.size) {
        glNewList(cache.displayList, GL_COMPILE);
        recordLines(lines, size);
        glEndList();
        cache.lines = lines;
        cache.size = size;
    }
    glCallList(cache.displayList);
}
