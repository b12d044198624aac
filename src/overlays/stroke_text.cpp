#include "overlays/stroke_text.h"

#include <GL/freeglut.h>
#include <algorithm>
#include <cmath>

namespace {

// GLUT's Roman stroke font, proportional, so that a line is no wider than it needs to be.
void* const FONT = GLUT_STROKE_ROMAN;
// In the font's own units: its capitals stand 100 units tall, its brackets reach 119 above the
// baseline and its descenders 33 below.
constexpr float FONT_CAP_HEIGHT = 100.0f;
constexpr float FONT_ASCENT = 119.05f;
constexpr float FONT_DESCENT = 33.33f;

// Capitals of 2.5 % of the window's height read from the back of a lecture hall; the strokes'
// thickness keeps them there on the pixel grid. No larger: every panel pixel is blended in every
// frame. Never smaller than the 9-pixel capitals of the bitmap font that a window of the default
// size used to get.
constexpr float CAP_HEIGHT_PER_WINDOW_HEIGHT = 0.025f;
constexpr float MIN_CAP_HEIGHT = 9.0f;

// Between the strokes of two lines one under the other, so that no row of pixels holds both and an
// underscore never reads as the bar of a bracket under it.
constexpr float LINE_GAP_PER_CAP = 0.1f;
constexpr float LEAST_LINE_GAP_PX = 1.0f;
// Strokes a ninth of a capital thick, about as bold as a book's type, in whole pixels so that
// every stroke of a line is as thick as the others, and never under one pixel.
constexpr float CAPS_PER_STROKE = 9.0f;

float unitsToPixels(TextSize size) {
    return size.capHeight / FONT_CAP_HEIGHT;
}

const unsigned char* glutString(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.c_str());
}

} // namespace

TextSize textSizeForWindowHeight(int windowHeight) {
    return {std::max(MIN_CAP_HEIGHT, CAP_HEIGHT_PER_WINDOW_HEIGHT * float(windowHeight))};
}

// Lines a little apart from where their strokes would touch: thick strokes reach half their
// thickness past the letters' outline, above and below. In whole pixels, so that every line's
// strokes lie on the pixel grid as the first line's do.
float lineHeight(TextSize size) {
    return std::ceil(ascent(size) + descent(size) + strokeThickness(size) +
                     std::max(LEAST_LINE_GAP_PX, LINE_GAP_PER_CAP * size.capHeight));
}

float ascent(TextSize size) {
    return FONT_ASCENT * unitsToPixels(size);
}

float descent(TextSize size) {
    return FONT_DESCENT * unitsToPixels(size);
}

float strokeThickness(TextSize size) {
    return std::max(1.0f, std::round(size.capHeight / CAPS_PER_STROKE));
}

float textWidth(const std::string& text, TextSize size) {
    return glutStrokeLengthf(FONT, glutString(text)) * unitsToPixels(size);
}

// Each line in GLUT's own strokes, scaled from the font's units to the size's pixels.
void drawStrokeText(const std::vector<PlacedText>& lines, TextSize size) {
    // Smoothing would blend the strokes' edges into the panel: crisp lines read better at a
    // distance and keep the text the same whatever the antialiasing switch says.
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_LINE_STIPPLE);
    glLineWidth(strokeThickness(size));
    const float scale = unitsToPixels(size);
    for (const PlacedText& line : lines) {
        glPushMatrix();
        glTranslatef(line.x, line.baseline, 0.0f);
        glScalef(scale, scale, 1.0f);
        glutStrokeString(FONT, glutString(line.text));
        glPopMatrix();
    }
}
