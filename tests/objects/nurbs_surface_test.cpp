// The NURBS surface: its control net filled once, its passes, its outlines on the filled
// tessellation, the tessellation following the detail level from one draw to the next, and the
// renderer that lives for one draw.
#include "support/gl_session.h"

#include "core/viewer_state.h"
#include "objects/catalogue.h"
#include "objects/glu_spy.h"
#include "objects/object_probes.h"
#include "objects/objects.h"

#include <cmath>
#include <set>
#include <tuple>

namespace {

constexpr int NURBS_SURFACE_ENTRY = 2;

class NurbsSurface : public ViewerTest {
  protected:
    void SetUp() override {
        ViewerTest::SetUp();
        viewer.currentObject = NURBS_SURFACE_ENTRY;
    }
};

void expectFilledNet() {
    const float coordinates[4] = {-3.0f, -1.0f, 1.0f, 3.0f};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            SCOPED_TRACE(::testing::Message() << "point " << i << ", " << j);
            const bool inner = (i == 1 || i == 2) && (j == 1 || j == 2);
            EXPECT_EQ(objectState.nurbsControlPoints[i][j][0], coordinates[i]);
            EXPECT_EQ(objectState.nurbsControlPoints[i][j][1], coordinates[j]);
            EXPECT_EQ(objectState.nurbsControlPoints[i][j][2], inner ? 3.0f : -3.0f);
        }
    }
}

using Position = std::tuple<long, long>;

Position rounded(const WindowPoint& p) {
    return {std::lround(p.x * 10), std::lround(p.y * 10)};
}

int polygonsAtDetail(int detail) {
    viewer.detailLevel = detail;
    return countPrimitives(feedbackOfSelectedObject(), GL_POLYGON_TOKEN);
}

} // namespace

// The fixture empties the net as at program start, so this test sees the first draw.
TEST_F(NurbsSurface, ControlNetIsFilledOnceOnTheFirstDrawEvenWithNothingShown) {
    ASSERT_TRUE(objectState.nurbsNeedsInit) << "the surface was drawn before this test";
    EXPECT_EQ(objectState.nurbsControlPoints[1][1][2], 0.0f);

    viewer.filledFaces = false;
    viewer.showLines = false;
    drawSelectedObject();
    EXPECT_EQ(countNonBackground(0, 0, 480, 360), 0);
    EXPECT_FALSE(objectState.nurbsNeedsInit);
    expectFilledNet();

    // Later draws use the net as it stands instead of filling it again.
    objectState.nurbsControlPoints[1][1][2] = 5.0f;
    viewer.filledFaces = true;
    drawSelectedObject();
    EXPECT_EQ(objectState.nurbsControlPoints[1][1][2], 5.0f);
    EXPECT_GT(countNonBackground(0, 0, 480, 360), 1000);
}

TEST_F(NurbsSurface, EachPassDrawsItsOwnPartsAndLeavesTheStateAsFound) {
    for (const PassCase& c : PASS_CASES) {
        SCOPED_TRACE(c);
        const Image image = drawWithPasses(c);

        // The outlines of a 16 x 16 tessellation fill the middle of the sheet with lines; the
        // filled sheet is lit and warm there.
        int linePixels = 0;
        int litPixels = 0;
        for (int y = 160; y < 200; ++y) {
            for (int x = 220; x < 260; ++x) {
                const Rgb p = image.at(x, y);
                linePixels += isLineColor(p) ? 1 : 0;
                litPixels += !isBackground(p) && p.r > p.b + 40 ? 1 : 0;
            }
        }
        EXPECT_EQ(litPixels > 0, c.filledFaces) << litPixels << " lit pixels";
        if (c.filledFaces) {
            EXPECT_GT(litPixels, 1000);
        }
        EXPECT_EQ(linePixels > 100, c.showLines) << linePixels << " line pixels";
        if (!c.filledFaces && !c.showLines) {
            EXPECT_EQ(countNonBackground(0, 0, 480, 360), 0);
        }
    }
}

TEST_F(NurbsSurface, OutlinesTraceTheFilledTessellation) {
    viewer.showLines = true;
    std::set<Position> polygonCorners;
    std::set<Position> lineEnds;
    for (const FeedbackPrimitive& p : feedbackOfSelectedObject()) {
        for (const FeedbackVertex& v : p.vertices) {
            if (p.token == GL_POLYGON_TOKEN) {
                polygonCorners.insert(rounded(v.position));
            } else if (p.token == GL_LINE_TOKEN && colorIs(v.color, LINE_COLOR)) {
                lineEnds.insert(rounded(v.position));
            }
        }
    }
    EXPECT_GT(polygonCorners.size(), 100u);
    EXPECT_EQ(lineEnds, polygonCorners);
}

TEST_F(NurbsSurface, TessellationFollowsTheDetailLevelOnTheNextDraw) {
    // With a step of n samples per unit over the unit square GLU draws n x n quadrilaterals, each
    // as two triangles.
    for (const int detail : {16, 1, 4, 16}) {
        EXPECT_EQ(polygonsAtDetail(detail), 2 * detail * detail) << "detail " << detail;
    }

    viewer.detailLevel = 1;
    drawSelectedObject();
    const Image coarse = readScreen();
    viewer.detailLevel = 16;
    drawSelectedObject();
    EXPECT_GT(countDifferent(readScreen(), coarse), 100);
}

TEST_F(NurbsSurface, EveryDrawOwnsOneRenderer) {
    for (const PassCase& passes : PASS_CASES) {
        SCOPED_TRACE(passes);
        expectTheDrawOwnsOneObject(nurbsSpy, passes);
    }
}

TEST_F(NurbsSurface, WithoutARendererTheDrawIsSkippedAndTheNextTriesAgain) {
    viewer.showLines = true;
    nurbsSpy.refusalsToCome = 1;
    const int deletedBefore = nurbsSpy.deleted;
    EXPECT_EQ(countDrawn(drawCheckingBracket()), 0);
    EXPECT_EQ(nurbsSpy.deleted, deletedBefore) << "nothing to delete";
    EXPECT_FALSE(objectState.nurbsNeedsInit) << "the net is filled on the first draw all the same";
    EXPECT_GT(countDrawn(drawCheckingBracket()), 5000);
    EXPECT_EQ(nurbsSpy.deleted, nurbsSpy.created);
}
