// Text for the overlays in GLUT's stroke font: letters made of line strokes, which scale to any
// size, where GLUT's largest bitmap font stops at 18 pixels and reads as a smudge on a projector.
// A size follows the window's height; lines are measured and placed in window pixels, and GLUT
// draws their strokes. The panels' texture keeps a panel's text once drawn, so that the strokes
// are drawn again only where a line changes.
#pragma once

#include <string>
#include <vector>

// How large text is drawn: the height of its capital letters in window pixels.
struct TextSize {
    float capHeight;
    bool operator==(const TextSize&) const = default;
};

// The size that reads from the back of a lecture hall in a window this tall.
TextSize textSizeForWindowHeight(int windowHeight);

float lineHeight(TextSize size);      // from one baseline to the next
float ascent(TextSize size);          // how far above the baseline the tallest strokes reach
float descent(TextSize size);         // how far below the baseline the lowest strokes reach
float strokeThickness(TextSize size); // the line width of the strokes
float textWidth(const std::string& text, TextSize size);

// One line of text where it goes: its left edge and its baseline, in window pixels (y upwards).
struct PlacedText {
    std::string text;
    float x, baseline;
    bool highlighted = false; // what the latest input changed
    bool operator==(const PlacedText&) const = default;
};

// Draws the lines in the current colour under a projection of window pixels. It sets the line
// width and line smoothing: call it inside an attribute bracket.
void drawStrokeText(const std::vector<PlacedText>& lines, TextSize size);
