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

// The strokes of one letter in the font's units, each a line strip of points.
struct Point {
    float x, y;
};
using Stroke = std::vector<Point>;
using Glyph = std::vector<Stroke>;

constexpr int FIRST_GLYPH = 32; // the printable ASCII letters, which are all the overlays say
constexpr int LAST_GLYPH = 126;
// Feedback maps this square of font units, which holds every letter, onto a viewport of one
// pixel: the strokes come back unclipped whatever the window's size.
constexpr float GLYPH_BOX_LEFT = -100.0f;
constexpr float GLYPH_BOX_SIZE = 400.0f;
constexpr GLsizei FEEDBACK_FLOATS = 4096; // a letter has at most a few dozen segments
constexpr size_t FLOATS_PER_SEGMENT = 5;  // the token, then x and y of both ends

// Reads a letter's strokes back from GL: glutStrokeCharacter issues them as immediate-mode line
// strips, and GL's feedback mode returns each segment instead of drawing it.
Glyph readGlyph(int character) {
    std::vector<GLfloat> feedback(FEEDBACK_FLOATS);
    glFeedbackBuffer(FEEDBACK_FLOATS, GL_2D, feedback.data());
    glRenderMode(GL_FEEDBACK);
    glPushMatrix();
    glutStrokeCharacter(FONT, character);
    glPopMatrix();
    // A negative count says the buffer overflowed; then nothing of it is used.
    const auto count = size_t(std::max(glRenderMode(GL_RENDER), 0));
    const auto fontPoint = [&](size_t i) {
        return Point{GLYPH_BOX_LEFT + GLYPH_BOX_SIZE * feedback[i],
                     GLYPH_BOX_LEFT + GLYPH_BOX_SIZE * feedback[i + 1]};
    };
    // Segments that go on from where the one before ended belong to the same stroke.
    Glyph glyph;
    for (size_t i = 0; i + FLOATS_PER_SEGMENT <= count; i += FLOATS_PER_SEGMENT) {
        const auto token = GLint(feedback[i]);
        if (token != GL_LINE_TOKEN && token != GL_LINE_RESET_TOKEN) {
            break; // strokes are lines only; anything else would be misread
        }
        const Point start = fontPoint(i + 1);
        if (glyph.empty() || glyph.back().back().x != start.x || glyph.back().back().y != start.y) {
            glyph.push_back({start});
        }
        glyph.back().push_back(fontPoint(i + 3));
    }
    return glyph;
}

// Every letter's strokes, read once, at the first text drawn.
const std::vector<Glyph>& glyphs() {
    static std::vector<Glyph> table;
    if (table.empty()) {
        glPushAttrib(GL_VIEWPORT_BIT | GL_TRANSFORM_BIT);
        glViewport(0, 0, 1, 1);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        const float right = GLYPH_BOX_LEFT + GLYPH_BOX_SIZE;
        glOrtho(GLYPH_BOX_LEFT, right, GLYPH_BOX_LEFT, right, -1.0, 1.0);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        for (int character = FIRST_GLYPH; character <= LAST_GLYPH; ++character) {
            table.push_back(readGlyph(character));
        }
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glPopAttrib();
    }
    return table;
}

// A point of a stroke that lies this close to the segment between the points kept around it is
// left out. In small type a curve's many short segments fall within a pixel, and the rasteriser
// sets each segment up at the cost of a long one.
constexpr float SIMPLIFICATION_PX = 0.3f;

float distanceToSegment(Point p, Point a, Point b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float lengthSquared = dx * dx + dy * dy;
    const float t =
        lengthSquared > 0.0f
            ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0f, 1.0f)
            : 0.0f;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool pointsBetweenWithin(const Stroke& stroke, size_t from, size_t to, float tolerance) {
    for (size_t k = from + 1; k < to; ++k) {
        if (distanceToSegment(stroke[k], stroke[from], stroke[to]) > tolerance) {
            return false;
        }
    }
    return true;
}

// The stroke's segments in window pixels, each as long as the tolerance lets it be.
void appendStroke(std::vector<GLfloat>& segments, const Stroke& stroke, Point origin, float scale) {
    const float tolerance = SIMPLIFICATION_PX / scale;
    const auto append = [&](Point p) {
        segments.push_back(origin.x + scale * p.x);
        segments.push_back(origin.y + scale * p.y);
    };
    for (size_t from = 0; from + 1 < stroke.size();) {
        size_t to = from + 1;
        while (to + 1 < stroke.size() && pointsBetweenWithin(stroke, from, to + 1, tolerance)) {
            ++to;
        }
        append(stroke[from]);
        append(stroke[to]);
        from = to;
    }
}

void appendLine(std::vector<GLfloat>& segments, const PlacedText& line, TextSize size) {
    const float scale = unitsToPixels(size);
    float x = line.x;
    for (const char c : line.text) {
        const int character = static_cast<unsigned char>(c);
        if (character >= FIRST_GLYPH && character <= LAST_GLYPH) {
            for (const Stroke& stroke : glyphs()[size_t(character - FIRST_GLYPH)]) {
                appendStroke(segments, stroke, {x, line.baseline}, scale);
            }
        }
        x += glutStrokeWidthf(FONT, character) * scale;
    }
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

// glutStrokeCharacter sends every stroke as a glBegin/glEnd line strip and moves the matrix on
// after every letter: a panel of text drawn so is hundreds of small draws. So the strokes are read
// from GLUT once, laid out into one array of segments and drawn with one vertex array call. The
// objects keep to immediate mode, where every call can be read in the code; the text is only the
// overlay's picture of the state.
void drawStrokeText(const std::vector<PlacedText>& lines, TextSize size) {
    std::vector<GLfloat> segments;
    for (const PlacedText& line : lines) {
        appendLine(segments, line, size);
    }
    // Smoothing would blend the strokes' edges into the panel: crisp lines read better at a
    // distance and keep the text the same whatever the antialiasing switch says.
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_LINE_STIPPLE);
    glLineWidth(strokeThickness(size));
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, segments.data());
    glDrawArrays(GL_LINES, 0, GLsizei(segments.size() / 2));
    glPopClientAttrib();
}
