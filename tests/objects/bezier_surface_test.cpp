// The Bezier patch: what each pass draws, the control net drawn once, the single quadrilateral
// of detail 1 and the two materials of its two sides.
#include "support/gl_session.h"

#include "core/camera.h"
#include "core/viewer_state.h"
#include "objects/catalogue.h"
#include "objects/object_probes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace {

constexpr int BEZIER_SURFACE_ENTRY = 1;

// z of the control net, row i (y = -1.5 + i), column j (x = -1.5 + j), before the patch's scale
// of one half.
constexpr double NET_Z[4][4] = {
    {4.0, 2.0, -1.0, 2.0}, {1.0, 3.0, 0.0, -1.0}, {4.0, 0.0, 3.0, 4.0}, {-2.0, -2.0, 0.0, -1.0}};
constexpr double PATCH_SCALE = 0.5;

WindowPoint netPoint(int i, int j) {
    return projectToWindow((-1.5 + j) * PATCH_SCALE, (-1.5 + i) * PATCH_SCALE,
                           NET_Z[i][j] * PATCH_SCALE);
}

double distance(const WindowPoint& a, const WindowPoint& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The net point (4 i + j) that a window position belongs to, or -1.
int netIndexAt(const WindowPoint& p) {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (distance(netPoint(i, j), p) < 0.05) {
                return 4 * i + j;
            }
        }
    }
    return -1;
}

// Signed distance of a point from the edge a -> b, positive on its left.
double leftOf(const WindowPoint& a, const WindowPoint& b, double x, double y) {
    return ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) / distance(a, b);
}

// Pixels that disagree with the quadrilateral through the patch's corners: background deeper
// than two pixels inside it, or drawn further than two pixels outside it.
int pixelsDisagreeingWithCornerQuad() {
    // Counter-clockwise on screen from the default camera.
    const WindowPoint corners[4] = {netPoint(0, 0), netPoint(0, 3), netPoint(3, 3), netPoint(3, 0)};
    const std::vector<unsigned char> image = readImage();
    int disagreeing = 0;
    for (int y = 0; y < viewer.windowHeight; ++y) {
        for (int x = 0; x < viewer.windowWidth; ++x) {
            double inside = 1e9;
            for (int k = 0; k < 4; ++k) {
                inside =
                    std::min(inside, leftOf(corners[k], corners[(k + 1) % 4], x + 0.5, y + 0.5));
            }
            const unsigned char* p = &image[(size_t(y) * viewer.windowWidth + x) * 3];
            const bool drawn =
                std::abs(p[0] - BACKGROUND.r) > 2 || std::abs(p[1] - BACKGROUND.g) > 2;
            disagreeing += (inside > 2 && !drawn) || (inside < -2 && drawn) ? 1 : 0;
        }
    }
    return disagreeing;
}

class BezierSurface : public ViewerTest {
  protected:
    void SetUp() override {
        ViewerTest::SetUp();
        viewer.currentObject = BEZIER_SURFACE_ENTRY;
    }
};

} // namespace

TEST_F(BezierSurface, EachPassDrawsItsOwnPartsAndLeavesTheStateAsFound) {
    for (const PassCase& passes : PASS_CASES) {
        SCOPED_TRACE(passes);
        const bool filled = passes.filledFaces;   // lit polygons drawn
        const bool meshAndNet = passes.showLines; // wire mesh, 24 net segments and 16 points
        const Image image = drawWithPasses(passes);
        const Rgb centre = image.at(CENTRE_X, CENTRE_Y);
        if (filled) {
            // With the mesh drawn over it, mesh lines may cross the centre (which pixels a line
            // covers differs between rasterisers): the material shows between them then.
            Rgb lit = centre;
            for (int dy = -4; dy <= 4 && meshAndNet && lit.r <= lit.g + 30; ++dy) {
                for (int dx = -4; dx <= 4 && lit.r <= lit.g + 30; ++dx) {
                    lit = image.at(CENTRE_X + dx, CENTRE_Y + dy);
                }
            }
            EXPECT_GT(lit.r, lit.g + 30) << "lit with the warm front material: " << lit;
        } else if (!meshAndNet) {
            EXPECT_EQ(countNonBackground(0, 0, 480, 360), 0);
        }

        const std::vector<FeedbackPrimitive> drawn = feedbackOfSelectedObject();
        EXPECT_EQ(countPrimitives(drawn, GL_POLYGON_TOKEN) > 0, filled);
        EXPECT_EQ(countPrimitives(drawn, GL_LINE_TOKEN, LINE_COLOR) > 0, meshAndNet);
        EXPECT_EQ(countPrimitives(drawn, GL_LINE_TOKEN, CONTROL_POLYGON_COLOR),
                  meshAndNet ? 24 : 0);
        EXPECT_EQ(countPrimitives(drawn, GL_POINT_TOKEN, CONTROL_POINT_COLOR), meshAndNet ? 16 : 0);
    }
}

TEST_F(BezierSurface, ControlNetDrawsEverySegmentAndEveryPointOnce) {
    viewer.filledFaces = false;
    viewer.showLines = true;
    std::map<std::pair<int, int>, int> segments;
    std::map<int, int> points;
    for (const FeedbackPrimitive& p : feedbackOfSelectedObject()) {
        if (p.token == GL_LINE_TOKEN && colorIs(p.vertices[0].color, CONTROL_POLYGON_COLOR)) {
            const int a = netIndexAt(p.vertices[0].position);
            const int b = netIndexAt(p.vertices[1].position);
            ++segments[{std::min(a, b), std::max(a, b)}];
        } else if (p.token == GL_POINT_TOKEN) {
            ++points[netIndexAt(p.vertices[0].position)];
        }
    }

    std::map<std::pair<int, int>, int> everyNeighbourOnce;
    std::map<int, int> everyPointOnce;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            everyPointOnce[4 * i + j] = 1;
            if (j < 3) {
                everyNeighbourOnce[{4 * i + j, 4 * i + j + 1}] = 1;
            }
            if (i < 3) {
                everyNeighbourOnce[{4 * i + j, 4 * (i + 1) + j}] = 1;
            }
        }
    }
    EXPECT_EQ(segments, everyNeighbourOnce);
    EXPECT_EQ(points, everyPointOnce);
}

TEST_F(BezierSurface, DetailOneIsOneQuadrilateralThroughTheCorners) {
    viewer.detailLevel = 1;
    drawSelectedObject();
    EXPECT_EQ(pixelsDisagreeingWithCornerQuad(), 0);

    // Its mesh is the quadrilateral's outline: four segments from corner to corner.
    viewer.filledFaces = false;
    viewer.showLines = true;
    const std::set<int> corners = {0, 3, 12, 15};
    int outline = 0;
    for (const FeedbackPrimitive& p : feedbackOfSelectedObject()) {
        if (p.token == GL_LINE_TOKEN && colorIs(p.vertices[0].color, LINE_COLOR)) {
            ++outline;
            for (const FeedbackVertex& end : p.vertices) {
                EXPECT_EQ(corners.count(netIndexAt(end.position)), 1u)
                    << "net point " << netIndexAt(end.position);
            }
        }
    }
    EXPECT_EQ(outline, 4);

    // At the default detail the patch bulges well beyond that quadrilateral.
    viewer.filledFaces = true;
    viewer.showLines = false;
    viewer.detailLevel = 16;
    drawSelectedObject();
    EXPECT_GT(pixelsDisagreeingWithCornerQuad(), 1000);
}

TEST_F(BezierSurface, SeenFromPlusZItShowsTheFrontMaterialAndFromBehindTheBack) {
    drawSelectedObject();
    const Rgb front = readPixel(240, 180);
    EXPECT_GT(front.r, front.g + 30) << "front material (0.5, 0.2, 0.1): " << front;
    EXPECT_GT(front.g, front.b) << front;

    viewer.spinAngle = 180.0f;
    applyView();
    drawSelectedObject();
    const Rgb back = readPixel(240, 180);
    EXPECT_GT(back.g, back.r + 30) << "back material (0.2, 0.5, 0.4): " << back;
    EXPECT_GT(back.b, back.r) << back;
}
