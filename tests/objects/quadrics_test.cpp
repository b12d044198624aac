// The GLU quadric solids: passes, dimensions and orientation, tessellation, normals, culling and
// the open ends, and the quadric object that lives for one draw.
#include "objects/glu_spy.h"
#include "objects/object_probes.h"

#include "core/camera.h"
#include "core/viewer_state.h"
#include "input/keyboard.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const QUADRICS[] = {"Esfera", "Disco", "Cono", "Cilindro"};

// The area of a regular n-gon inscribed in a circle of radius r.
double inscribedPolygonArea(int n, double r) {
    const double pi = std::acos(-1.0);
    return n / 2.0 * std::sin(2 * pi / n) * r * r;
}

} // namespace

using Quadrics = ViewerTest;

TEST_F(Quadrics, EachPassDrawsOnlyItsOwnPart) {
    for (const char* name : QUADRICS) {
        selectObject(name);
        for (const PassCase& passes : PASS_CASES) {
            SCOPED_TRACE(::testing::Message() << name << ", " << passes);
            const Image image = drawWithPasses(passes);
            const int lit = countPixels(image, isFrontMaterial);
            const int lines = countPixels(image, isLineColor);
            EXPECT_EQ(lit > 5000, passes.filledFaces) << lit << " lit pixels";
            EXPECT_EQ(lines > 300, passes.showLines) << lines << " line pixels";
            if (passes.filledFaces && !passes.showLines) {
                EXPECT_TRUE(isFrontMaterial(image.at(CENTRE_X, CENTRE_Y)))
                    << image.at(CENTRE_X, CENTRE_Y);
                EXPECT_EQ(lines, 0);
            }
            if (!passes.filledFaces) {
                EXPECT_EQ(countDrawn(image), lines) << "only lines, and all in the line colour";
                EXPECT_TRUE(isBackground(image.at(CENTRE_X + 150, CENTRE_Y)))
                    << image.at(CENTRE_X + 150, CENTRE_Y);
            }
        }
    }
}

// Seen from the default camera, 100 pixels per unit in the plane of the origin, a little more in
// front of it: solids of radius 1 (the cone's top 0.2) standing 1.5 high on the vertical axis,
// the disk facing the camera.
TEST_F(Quadrics, StandUprightWithTheirDimensions) {
    struct Row {
        const char* name;
        int yAboveCentre;
        int expectedWidth;
    };
    const Row rows[] = {
        {"Esfera", 0, 204},    {"Disco", 0, 200},      {"Cono", 70, 46},  {"Cono", -70, 198},
        {"Cilindro", 70, 204}, {"Cilindro", -70, 204}, {"Disco", 95, 62},
    };
    viewer.detailLevel = 64;
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.name << " at " << row.yAboveCentre);
        selectObject(row.name);
        const Span span = drawnSpanOfRow(drawCheckingBracket(), CENTRE_Y + row.yAboveCentre);
        EXPECT_NEAR(span.length(), row.expectedWidth, 5);
        EXPECT_NEAR((span.first + span.last) / 2.0, CENTRE_X, 1.5);
    }

    struct Column {
        const char* name;
        int top;
        int bottom;
    };
    // The near rim of a 1.5-high solid lies 1 unit closer to the eye than the origin.
    const Column columns[] = {
        {"Esfera", 282, 78}, {"Disco", 280, 80}, {"Cono", 258, 86}, {"Cilindro", 274, 86}};
    for (const Column& column : columns) {
        SCOPED_TRACE(column.name);
        selectObject(column.name);
        const Span span = drawnSpanOfColumn(drawCheckingBracket(), CENTRE_X);
        EXPECT_NEAR(span.last, column.top, 3);
        EXPECT_NEAR(span.first, column.bottom, 3);
    }
}

TEST_F(Quadrics, TheDetailKeysChangeTheSilhouette) {
    viewer.detailLevel = 4;
    for (const char* name : QUADRICS) {
        SCOPED_TRACE(name);
        selectObject(name);
        pressKey('-');
        ASSERT_EQ(viewer.detailLevel, 3);
        const int atThree = countDrawn(drawCheckingBracket());
        pressKey('+');
        const int atFour = countDrawn(drawCheckingBracket());
        viewer.detailLevel = 32;
        const int atThirtyTwo = countDrawn(drawCheckingBracket());
        EXPECT_GT(atThree, 1000);
        EXPECT_GT(std::abs(atFour - atThree), atThirtyTwo / 20);
        EXPECT_GT(std::abs(atThirtyTwo - atFour), atThirtyTwo / 20);
        viewer.detailLevel = 4;
    }
}

// The disk lies in the plane of the origin, so its area on screen is exact: a triangle at detail
// 3, a square at 4, nearly the full circle at 64.
TEST_F(Quadrics, TheDiskIsTheInscribedPolygonOfItsSlices) {
    selectObject("Disco");
    for (int slices : {3, 4, 6, 64}) {
        SCOPED_TRACE(slices);
        viewer.detailLevel = slices;
        const double expected = inscribedPolygonArea(slices, 100.0);
        EXPECT_NEAR(countDrawn(drawCheckingBracket()), expected, expected * 0.02);
    }
}

// GLU draws nothing for a single slice and reports that to the quadric's own error callback,
// not to GL; from three slices the solids show as polygons.
TEST_F(Quadrics, DetailOneDrawsNothingAndBreaksNothing) {
    viewer.showLines = true;
    for (const char* name : QUADRICS) {
        SCOPED_TRACE(name);
        selectObject(name);
        viewer.detailLevel = 1;
        EXPECT_EQ(countDrawn(drawCheckingBracket()), 0);
        viewer.detailLevel = 3;
        EXPECT_GT(countDrawn(drawCheckingBracket()), 1000);
    }
}

// Even under a smooth shade model, flat GLU normals light each band of the sphere with one normal,
// so the colour jumps from band to band down the sphere; smooth normals change it gradually.
TEST_F(Quadrics, SmoothShadingSwitchesTheGluNormals) {
    selectObject("Esfera");
    viewer.detailLevel = 8;
    auto largestStepDownTheMiddle = [] {
        const Image image = drawCheckingBracket();
        int largest = 0;
        for (int y = CENTRE_Y - 80; y < CENTRE_Y + 80; ++y) {
            const Rgb a = image.at(CENTRE_X, y);
            const Rgb b = image.at(CENTRE_X, y + 1);
            largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g)});
        }
        return largest;
    };
    EXPECT_LE(largestStepDownTheMiddle(), 4);
    viewer.smoothShading = false;
    EXPECT_GE(largestStepDownTheMiddle(), 10);
}

TEST_F(Quadrics, FlatShadingShowsUniformFacets) {
    selectObject("Cilindro");
    viewer.detailLevel = 8;
    auto distinctColours = [] {
        const Image image = drawCheckingBracket();
        std::vector<int> seen;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const Rgb c = image.at(x, y);
                const int key = (c.r << 16) | (c.g << 8) | c.b;
                if (std::find(seen.begin(), seen.end(), key) == seen.end()) {
                    seen.push_back(key);
                }
            }
        }
        return int(seen.size());
    };
    EXPECT_GT(distinctColours(), 100);
    pressKey('s');
    ASSERT_FALSE(viewer.smoothShading);
    // The background and one colour for each of the 8 x 8 facets at most.
    EXPECT_LE(distinctColours(), 65);
}

// The cone and the cylinder have no end caps: looking in at an open end shows their insides,
// the back sides of their faces, lit with the back material. From the side they show none.
TEST_F(Quadrics, OpenEndsShowTheBackMaterialInside) {
    struct View {
        const char* name;
        float eye[3];
        bool insideShows;
    };
    const View views[] = {
        {"Cilindro", {0.0f, 0.0f, 5.0f}, false}, {"Cono", {0.0f, 0.0f, 5.0f}, false},
        {"Cilindro", {0.0f, 4.0f, 3.0f}, true},  {"Cilindro", {0.0f, -4.0f, 3.0f}, true},
        {"Cono", {0.0f, -4.0f, 3.0f}, true},     {"Esfera", {0.0f, 4.0f, 3.0f}, false},
    };
    for (const View& view : views) {
        SCOPED_TRACE(::testing::Message() << view.name << " seen from " << view.eye[1]);
        std::copy(view.eye, view.eye + 3, viewer.eye);
        applyView();
        selectObject(view.name);
        const int inside = countPixels(drawCheckingBracket(), isBackMaterial);
        if (view.insideShows) {
            EXPECT_GT(inside, 10000);
        } else {
            EXPECT_LT(inside, 1000) << "no more than a grazing line along a slanted silhouette";
        }
    }
}

TEST_F(Quadrics, EveryDrawOwnsOneQuadricObject) {
    for (const char* name : QUADRICS) {
        selectObject(name);
        for (const PassCase& passes : PASS_CASES) {
            SCOPED_TRACE(::testing::Message() << name << ", " << passes);
            expectTheDrawOwnsOneObject(quadricSpy, passes);
        }
    }
}

TEST_F(Quadrics, WithoutAQuadricObjectTheDrawIsSkippedAndTheNextTriesAgain) {
    viewer.showLines = true;
    for (const char* name : QUADRICS) {
        SCOPED_TRACE(name);
        selectObject(name);
        quadricSpy.refusalsToCome = 1;
        const int deletedBefore = quadricSpy.deleted;
        EXPECT_EQ(countDrawn(drawCheckingBracket()), 0);
        EXPECT_EQ(quadricSpy.deleted, deletedBefore) << "nothing to delete";
        EXPECT_GT(countDrawn(drawCheckingBracket()), 5000);
        EXPECT_EQ(quadricSpy.deleted, quadricSpy.created);
    }
}
