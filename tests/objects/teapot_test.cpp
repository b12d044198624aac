// The teapot's pixels: the lit solid at start, the wire frame in the line colour over it or
// alone, nothing with both passes off, and a half-transparent solid under an opaque wire.
#include "support/gl_session.h"

#include "core/viewer_state.h"
#include "input/keyboard.h"

#include <algorithm>

namespace {

constexpr Rgb LINE_RGB = {51, 76, 102}; // LINE_COLOR (0.2, 0.3, 0.4)

using Image = std::vector<unsigned char>;

Rgb pixelOf(const Image& image, size_t index) {
    return {image[index], image[index + 1], image[index + 2]};
}

bool isBackground(const Rgb& c) {
    return colorNear(c, BACKGROUND, 2);
}

int countLineColored(const Image& image) {
    int count = 0;
    for (size_t i = 0; i < image.size(); i += 3) {
        count += colorNear(pixelOf(image, i), LINE_RGB, 2) ? 1 : 0;
    }
    return count;
}

Image drawWith(bool faces, bool lines) {
    viewer.filledFaces = faces;
    viewer.showLines = lines;
    drawSelectedObject();
    return readImage();
}

struct Box {
    int width, height;
};

Box boundingBox(const Image& image) {
    const int w = viewer.windowWidth;
    int x0 = w, y0 = viewer.windowHeight, x1 = -1, y1 = -1;
    for (size_t i = 0; i < image.size(); i += 3) {
        if (!isBackground(pixelOf(image, i))) {
            const int x = int(i / 3) % w, y = int(i / 3) / w;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    return {x1 - x0 + 1, y1 - y0 + 1};
}

} // namespace

using Teapot = ViewerTest;

TEST_F(Teapot, StartsAsALitSolidOfSizeOneAndNothingElse) {
    const Image solid = drawWith(true, false);
    // GLUT's teapot of size 1 is about 3.2 by 1.6 units: 100 pixels a unit at the target plane.
    const Box box = boundingBox(solid);
    EXPECT_NEAR(box.width, 322, 12);
    EXPECT_NEAR(box.height, 167, 8);
    EXPECT_EQ(countLineColored(solid), 0) << "no wire frame with lines off";
    // The outside takes the warm front material, since the front face is clockwise; the light
    // shades it from dark to a highlight.
    const Rgb centre = readPixel(240, 170);
    EXPECT_GT(centre.r, centre.g + 60) << centre;
    EXPECT_GT(centre.r, centre.b + 60) << centre;
    int darkest = 255, brightest = 0;
    for (size_t i = 0; i < solid.size(); i += 3) {
        if (!isBackground(pixelOf(solid, i))) {
            darkest = std::min<int>(darkest, solid[i]);
            brightest = std::max<int>(brightest, solid[i]);
        }
    }
    EXPECT_GT(brightest - darkest, 100);
}

TEST_F(Teapot, WireFrameInTheLineColourStaysVisibleOverTheSolid) {
    const Image wire = drawWith(false, true);
    const int wirePixels = countLineColored(wire);
    EXPECT_GT(wirePixels, 5000);
    EXPECT_EQ(countNonBackground(0, 0, 480, 360), wirePixels) << "the wire alone is unlit";

    const Image both = drawWith(true, true);
    // The lines on the near side survive the depth test thanks to the offset of the faces;
    // those behind the solid are hidden.
    const int visible = countLineColored(both);
    EXPECT_GT(visible, wirePixels * 2 / 5);
    EXPECT_LT(visible, wirePixels * 4 / 5);
    EXPECT_EQ(boundingBox(both).width, boundingBox(wire).width);
}

TEST_F(Teapot, DrawsNothingWithBothPassesOff) {
    drawWith(false, false);
    EXPECT_EQ(countNonBackground(0, 0, 480, 360), 0);
}

TEST_F(Teapot, TransparencyShowsTheSolidHalfTransparentUnderAnOpaqueWire) {
    const Image solid = drawWith(true, false);
    const Image both = drawWith(true, true);
    const Image wire = drawWith(false, true);
    ConsoleCapture capture;
    onKey('t', 0, 0);

    // Where no other part of the teapot lies behind, alpha 0.5 lands halfway to the background;
    // nowhere does the solid keep its opaque colour.
    const Image blended = drawWith(true, false);
    int solidPixels = 0, halfway = 0, opaque = 0;
    for (size_t i = 0; i < solid.size(); i += 3) {
        const Rgb lit = pixelOf(solid, i);
        if (isBackground(lit)) {
            continue;
        }
        ++solidPixels;
        const Rgb mix = {(lit.r + BACKGROUND.r) / 2, (lit.g + BACKGROUND.g) / 2,
                         (lit.b + BACKGROUND.b) / 2};
        halfway += colorNear(pixelOf(blended, i), mix, 4) ? 1 : 0;
        opaque += colorNear(pixelOf(blended, i), lit, 2) ? 1 : 0;
    }
    EXPECT_GT(halfway, solidPixels / 2);
    EXPECT_EQ(opaque, 0);

    EXPECT_EQ(countLineColored(drawWith(true, true)), countLineColored(both));
    EXPECT_EQ(drawWith(false, true), wire) << "the wire frame has alpha 1";
}

TEST_F(Teapot, FollowsTheShadeModelButNotTheDetailLevel) {
    const Image smooth = drawWith(true, false);
    viewer.detailLevel = 1;
    EXPECT_EQ(drawWith(true, false), smooth);
    ConsoleCapture capture;
    onKey('s', 0, 0);
    const Image flat = drawWith(true, false);
    int changed = 0;
    for (size_t i = 0; i < flat.size(); i += 3) {
        changed += colorNear(pixelOf(flat, i), pixelOf(smooth, i), 0) ? 0 : 1;
    }
    EXPECT_GT(changed, 5000);
}

TEST_F(Teapot, PutsBackTheFrontFaceAndLightingItChanged) {
    drawWith(true, true);
    EXPECT_EQ(glInt(GL_FRONT_FACE), GL_CCW);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING)) << "the line pass turned lighting off inside its bracket";
    drawWith(false, false);
    EXPECT_EQ(glInt(GL_FRONT_FACE), GL_CCW);
}
