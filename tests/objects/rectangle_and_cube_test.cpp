// The rectangle and the cube built from six rectangles: passes, facing, unlit opaque face colours,
// culling and the wire frame without hidden-line removal.
#include "objects/object_probes.h"

#include "core/viewer_state.h"
#include "objects/objects.h"

namespace {

// A line colour pixel within three pixels of a window position.
::testing::AssertionResult lineShowsAt(int x, int y) {
    return nearbyPixelIs({x + 0.5, y + 0.5, 0.0}, LINE_RGB, 3, 6);
}

} // namespace

using RectangleAndCube = ViewerTest;

TEST_F(RectangleAndCube, EachPassDrawsOnlyItsOwnPart) {
    for (const char* name : {"Rectangulo", "Cubo"}) {
        selectObject(name);
        for (const PassCase& passes : PASS_CASES) {
            SCOPED_TRACE(::testing::Message() << name << ", " << passes);
            const Image image = drawWithPasses(passes);
            const Rgb centre = image.at(CENTRE_X, CENTRE_Y);
            if (passes.filledFaces) {
                EXPECT_TRUE(std::string(name) == "Cubo" ? colorNear(centre, {128, 255, 128}, 2)
                                                        : isFrontMaterial(centre))
                    << centre;
            } else {
                EXPECT_TRUE(isBackground(centre)) << centre;
            }
            const int lines = countPixels(image, isLineColor);
            EXPECT_EQ(lines > 300, passes.showLines) << lines << " line pixels";
            if (!passes.filledFaces) {
                EXPECT_EQ(countDrawn(image), lines);
            }
        }
    }
}

// Seen from behind, the rectangle shows its back material: culling never removes it.
TEST_F(RectangleAndCube, TheRectangleIsLitOnBothSides) {
    selectObject("Rectangulo");
    const Rgb front = drawTurned(facingTurn("+z")).at(CENTRE_X, CENTRE_Y);
    EXPECT_TRUE(isFrontMaterial(front)) << front;
    const Rgb back = drawTurned(facingTurn("-z")).at(CENTRE_X, CENTRE_Y);
    EXPECT_TRUE(isBackMaterial(back)) << back;
}

// A corner pair reversed in one axis mirrors the square: the same square, its front facing -z.
TEST_F(RectangleAndCube, CornersReversedInOneAxisTurnTheFrontSideAway) {
    struct Corners {
        GLdouble x0, y0, x1, y1;
        bool frontFacesTheCamera;
    };
    const Corners cases[] = {
        {-0.5, -0.5, 0.5, 0.5, true},
        {0.5, -0.5, -0.5, 0.5, false},
        {-0.5, 0.5, 0.5, -0.5, false},
        {0.5, 0.5, -0.5, -0.5, true},
    };
    for (const Corners& corners : cases) {
        SCOPED_TRACE(::testing::Message() << corners.x0 << ", " << corners.y0 << " to "
                                          << corners.x1 << ", " << corners.y1);
        const Image image = drawCheckingBracket(
            [&] { drawRectangle(corners.x0, corners.y0, corners.x1, corners.y1); });
        const Rgb centre = image.at(CENTRE_X, CENTRE_Y);
        EXPECT_TRUE(corners.frontFacesTheCamera ? isFrontMaterial(centre) : isBackMaterial(centre))
            << centre;
        EXPECT_NEAR(countDrawn(image), 100 * 100, 300) << "the same square in every case";
    }
}

// The outline of such a rectangle is a line segment, and it has no area to fill.
TEST_F(RectangleAndCube, CornersOnOneLineFillNothing) {
    EXPECT_EQ(countDrawn(drawCheckingBracket([] { drawRectangle(0.0, -0.5, 0.0, 0.5); })), 0);
    EXPECT_EQ(countDrawn(drawCheckingBracket([] { drawRectangle(-0.5, 0.2, 0.5, 0.2); })), 0);
}

// Each side of the cube turned to face the camera, in every lighting, shading and transparency
// state: the face colour exactly, neither lit nor blended with the background.
TEST_F(RectangleAndCube, CubeFacesAreUnlitAndOpaque) {
    struct Face {
        const char* side;
        Rgb color;
    };
    const Face faces[] = {
        {"+z", {128, 255, 128}}, {"-z", {0, 128, 0}},     {"-x", {128, 0, 0}},
        {"+x", {255, 128, 128}}, {"+y", {128, 128, 255}}, {"-y", {0, 0, 128}},
    };
    // Pressed one after the other: the start-up state, transparent, transparent and flat, flat.
    const char keys[] = {'\0', 't', 's', 't'};
    selectObject("Cubo");
    for (char key : keys) {
        if (key != '\0') {
            pressKey(key);
        }
        for (const Face& face : faces) {
            SCOPED_TRACE(::testing::Message()
                         << "transparency " << viewer.transparency << ", smooth "
                         << viewer.smoothShading << ", side " << face.side);
            const Image image = drawTurned(facingTurn(face.side));
            for (int d : {-30, 0, 30}) {
                EXPECT_TRUE(colorNear(image.at(CENTRE_X + d, CENTRE_Y + d), face.color, 1));
            }
        }
    }
}

// With faces off the twelve edges show, the far face's too; with faces on, they hide it.
TEST_F(RectangleAndCube, TheWireCubeHasNoHiddenLineRemoval) {
    selectObject("Cubo");
    viewer.showLines = true;
    // The far face's right edge, half a unit behind the origin.
    const int farEdgeX = CENTRE_X + 45;
    viewer.filledFaces = false;
    drawCheckingBracket();
    EXPECT_TRUE(lineShowsAt(farEdgeX, CENTRE_Y));
    EXPECT_TRUE(lineShowsAt(CENTRE_X + 56, CENTRE_Y)) << "the near face's right edge";

    viewer.filledFaces = true;
    drawCheckingBracket();
    EXPECT_FALSE(lineShowsAt(farEdgeX, CENTRE_Y));
    EXPECT_TRUE(lineShowsAt(CENTRE_X + 56, CENTRE_Y));
}

TEST_F(RectangleAndCube, TheRectangleOutlinesItsSquare) {
    selectObject("Rectangulo");
    viewer.filledFaces = false;
    viewer.showLines = true;
    drawCheckingBracket();
    for (int y : {CENTRE_Y - 40, CENTRE_Y, CENTRE_Y + 40}) {
        EXPECT_TRUE(lineShowsAt(CENTRE_X + 50, y)) << y;
        EXPECT_TRUE(lineShowsAt(CENTRE_X - 50, y)) << y;
    }
}
