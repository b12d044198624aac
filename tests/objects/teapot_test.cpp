// The teapot's pixels: the lit solid at start, the wire frame in the line colour over it or
// alone, nothing with both passes off, and a half-transparent solid under an opaque wire.
#include "objects/object_probes.h"

#include "core/viewer_state.h"

#include <algorithm>

namespace {

Image drawWith(bool faces, bool lines) {
    return drawWithPasses({faces, lines});
}

} // namespace

using Teapot = ViewerTest;

TEST_F(Teapot, StartsAsALitSolidOfSizeOneAndNothingElse) {
    const Image solid = drawWith(true, false);
    // GLUT's teapot of size 1 is about 3.2 by 1.6 units: 100 pixels a unit at the target plane.
    const Box box = drawnBox(solid);
    EXPECT_NEAR(box.width(), 322, 12);
    EXPECT_NEAR(box.height(), 167, 8);
    EXPECT_EQ(countPixels(solid, isLineColor), 0) << "no wire frame with lines off";
    // The outside takes the warm front material, since the front face is clockwise; the light
    // shades it from dark to a highlight.
    const Rgb centre = solid.at(240, 170);
    EXPECT_GT(centre.r, centre.g + 60) << centre;
    EXPECT_GT(centre.r, centre.b + 60) << centre;
    int darkest = 255, brightest = 0;
    for (int y = 0; y < solid.height; ++y) {
        for (int x = 0; x < solid.width; ++x) {
            if (!isBackground(solid.at(x, y))) {
                darkest = std::min(darkest, solid.at(x, y).r);
                brightest = std::max(brightest, solid.at(x, y).r);
            }
        }
    }
    EXPECT_GT(brightest - darkest, 100) << "red from " << darkest << " to " << brightest;
}

TEST_F(Teapot, WireFrameInTheLineColourStaysVisibleOverTheSolid) {
    const Image wire = drawWith(false, true);
    const int wirePixels = countPixels(wire, isLineColor);
    EXPECT_GT(wirePixels, 5000);
    EXPECT_EQ(countDrawn(wire), wirePixels) << "the wire alone is unlit";

    const Image both = drawWith(true, true);
    // The lines on the near side survive the depth test thanks to the offset of the faces;
    // those behind the solid are hidden.
    const int visible = countPixels(both, isLineColor);
    EXPECT_GT(visible, wirePixels * 2 / 5) << "of " << wirePixels;
    EXPECT_LT(visible, wirePixels * 4 / 5) << "of " << wirePixels;
    EXPECT_EQ(drawnBox(both).width(), drawnBox(wire).width());
}

TEST_F(Teapot, DrawsNothingWithBothPassesOff) {
    EXPECT_EQ(countDrawn(drawWith(false, false)), 0);
}

TEST_F(Teapot, TransparencyShowsTheSolidHalfTransparentUnderAnOpaqueWire) {
    const Image solid = drawWith(true, false);
    const Image both = drawWith(true, true);
    const Image wire = drawWith(false, true);
    pressKey('t');

    // Where no other part of the teapot lies behind, alpha 0.5 lands halfway to the background;
    // nowhere does the solid keep its opaque colour.
    const Image blended = drawWith(true, false);
    int solidPixels = 0, halfway = 0, opaque = 0;
    for (int y = 0; y < solid.height; ++y) {
        for (int x = 0; x < solid.width; ++x) {
            const Rgb lit = solid.at(x, y);
            if (isBackground(lit)) {
                continue;
            }
            ++solidPixels;
            const Rgb mix = {(lit.r + BACKGROUND.r) / 2, (lit.g + BACKGROUND.g) / 2,
                             (lit.b + BACKGROUND.b) / 2};
            halfway += withinTolerance(blended.at(x, y), mix, 4) ? 1 : 0;
            opaque += withinTolerance(blended.at(x, y), lit, 2) ? 1 : 0;
        }
    }
    EXPECT_GT(halfway, solidPixels / 2) << "of " << solidPixels;
    EXPECT_EQ(opaque, 0) << "of " << solidPixels;

    EXPECT_EQ(countPixels(drawWith(true, true), isLineColor), countPixels(both, isLineColor));
    EXPECT_TRUE(sameImage(drawWith(false, true), wire)) << "the wire frame has alpha 1";
}

TEST_F(Teapot, FollowsTheShadeModelButNotTheDetailLevel) {
    const Image smooth = drawWith(true, false);
    viewer.detailLevel = 1;
    EXPECT_TRUE(sameImage(drawWith(true, false), smooth));
    pressKey('s');
    EXPECT_GT(countDifferent(drawWith(true, false), smooth), 5000);
}
