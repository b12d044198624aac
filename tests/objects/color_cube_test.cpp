// The RGB colour cube: faces or else edges in the vertex colours, axis stubs always, flat face
// colours, culling, and nothing that lighting or transparency could change.
#include "objects/object_probes.h"

#include "core/viewer_state.h"

#include <cmath>

namespace {

bool isStubRed(const Rgb& c) {
    return c.r > 240 && c.g < 15 && c.b < 15;
}
bool isStubGreen(const Rgb& c) {
    return c.g > 240 && c.r < 15 && c.b < 15;
}
bool isStubBlue(const Rgb& c) {
    return c.b > 240 && c.r < 15 && c.g < 15;
}

int countStubPixels(const Image& image) {
    return countPixels(image, isStubRed) + countPixels(image, isStubGreen) +
           countPixels(image, isStubBlue);
}

// Where a point of the cube's own frame, which spans 0..1 about the origin, reaches the screen.
void projectCubePoint(const double point[3], int& x, int& y) {
    const WindowPoint window = projectToWindow(point[0] - 0.5, point[1] - 0.5, point[2] - 0.5);
    x = int(std::lround(window.x));
    y = int(std::lround(window.y));
}

// A line is one pixel thin: the pixel nearest the colour around where it should be.
Rgb nearestAround(const Image& image, int x, int y, const Rgb& color) {
    Rgb best = image.at(x, y);
    auto distance = [&](const Rgb& c) {
        return std::abs(c.r - color.r) + std::abs(c.g - color.g) + std::abs(c.b - color.b);
    };
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (distance(image.at(x + dx, y + dy)) < distance(best)) {
                best = image.at(x + dx, y + dy);
            }
        }
    }
    return best;
}

} // namespace

using ColorCube = ViewerTest;

TEST_F(ColorCube, FacesOrElseEdgesAndTheStubsAlways) {
    selectObject("ColorCube");
    for (const PassCase& passes : PASS_CASES) {
        SCOPED_TRACE(passes);
        const Image image = drawWithPasses(passes);
        EXPECT_GT(countPixels(image, isStubRed), 20);
        EXPECT_GT(countPixels(image, isStubGreen), 20);
        EXPECT_GT(countPixels(image, isStubBlue), 3);
        EXPECT_EQ(countPixels(image, isLineColor), 0) << "edges take the vertex colours";
        EXPECT_EQ(isBackground(image.at(CENTRE_X, CENTRE_Y)), !passes.filledFaces);
        if (passes.filledFaces) {
            EXPECT_GT(countDrawn(image), 100 * 100);
        } else if (passes.showLines) {
            EXPECT_GT(countDrawn(image), countStubPixels(image) + 500) << "the edges";
        } else {
            EXPECT_EQ(countDrawn(image), countStubPixels(image)) << "only the stubs";
        }
    }
}

// Under flat shading an edge takes its second vertex's colour and a face its fourth vertex's, so
// edges drawn over the faces would show there, if not under smooth shading.
TEST_F(ColorCube, NoEdgesOverTheFacesInEitherShading) {
    selectObject("ColorCube");
    for (bool smooth : {true, false}) {
        SCOPED_TRACE(smooth ? "smooth" : "flat");
        if (viewer.smoothShading != smooth) {
            pressKey('s');
        }
        const Image facesOnly = drawWithPasses({true, false});
        EXPECT_TRUE(sameImage(drawWithPasses({true, true}), facesOnly, 2));
    }
}

// All twelve, the hidden ones too, each halfway along in the mean of its corners' colours.
TEST_F(ColorCube, TheTwelveEdgesInTheirVertexColours) {
    selectObject("ColorCube");
    const Image image = drawWithPasses({false, true});
    for (int axis = 0; axis < 3; ++axis) {
        for (int corner = 0; corner < 4; ++corner) {
            double middle[3];
            middle[axis] = 0.5;
            middle[(axis + 1) % 3] = corner & 1;
            middle[(axis + 2) % 3] = (corner >> 1) & 1;
            SCOPED_TRACE(::testing::Message()
                         << "edge through " << middle[0] << ", " << middle[1] << ", " << middle[2]);
            const Rgb expected = {int(std::lround(middle[0] * 255)),
                                  int(std::lround(middle[1] * 255)),
                                  int(std::lround(middle[2] * 255))};
            int x = 0;
            int y = 0;
            projectCubePoint(middle, x, y);
            EXPECT_TRUE(colorNear(nearestAround(image, x, y, expected), expected, 12));
        }
    }
}

// A flat-shaded quadrilateral takes the colour of its last vertex.
TEST_F(ColorCube, FlatShadingGivesEachFaceOneColour) {
    struct Face {
        const char* side;
        Rgb color;
    };
    const Face faces[] = {
        {"-z", {255, 0, 0}},   {"+z", {0, 255, 255}}, {"-y", {0, 0, 255}},
        {"+y", {255, 255, 0}}, {"-x", {0, 255, 0}},   {"+x", {255, 0, 255}},
    };
    selectObject("ColorCube");
    pressKey('s');
    ASSERT_FALSE(viewer.smoothShading);
    for (const Face& face : faces) {
        SCOPED_TRACE(face.side);
        const Image image = drawTurned(facingTurn(face.side));
        for (int d : {-40, 0, 40}) {
            EXPECT_TRUE(colorNear(image.at(CENTRE_X + d, CENTRE_Y - d), face.color, 1));
        }
    }
}

TEST_F(ColorCube, SmoothShadingBlendsTheCornerColours) {
    selectObject("ColorCube");
    const Image image = drawCheckingBracket();
    // The near face, z = 1 in the cube's frame: blue at the bottom left, white at the top right.
    EXPECT_TRUE(colorNear(image.at(CENTRE_X - 54, CENTRE_Y - 54), {0, 0, 255}, 12));
    EXPECT_TRUE(colorNear(image.at(CENTRE_X + 54, CENTRE_Y + 54), {255, 255, 255}, 12));
    EXPECT_TRUE(colorNear(image.at(CENTRE_X, CENTRE_Y), {128, 128, 255}, 6));
}

TEST_F(ColorCube, TransparencyChangesNothing) {
    selectObject("ColorCube");
    for (const PassCase& passes : {PassCase{true, false}, PassCase{false, true}}) {
        SCOPED_TRACE(passes);
        viewer.transparency = false;
        glDisable(GL_BLEND);
        const Image opaque = drawWithPasses(passes);
        pressKey('t');
        ASSERT_TRUE(viewer.transparency);
        EXPECT_TRUE(sameImage(drawWithPasses(passes), opaque, 2));
    }
}
