// The Bezier curve: drawn whatever the passes say, one straight segment at detail 1, and its
// points over its polygon over the curve.
#include "support/gl_session.h"

#include "core/viewer_state.h"
#include "objects/object_probes.h"

#include <cmath>
#include <set>

namespace {

constexpr int BEZIER_CURVE_ENTRY = 3;

// The control points as the curve is drawn, scaled by a quarter.
constexpr double CONTROL_POINTS[4][3] = {
    {-1.0, -1.0, 0.0}, {-0.5, 1.0, 0.25}, {0.5, -1.0, 0.0}, {1.0, 1.0, 0.25}};

// CONTROL_POLYGON_COLOR and CONTROL_POINT_COLOR on screen; halves round to even.
constexpr Rgb POLYGON_RGB = {128, 128, 26};
constexpr Rgb POINT_RGB = {76, 76, 26};

WindowPoint controlPoint(int i) {
    return projectToWindow(CONTROL_POINTS[i][0], CONTROL_POINTS[i][1], CONTROL_POINTS[i][2]);
}

WindowPoint between(const WindowPoint& a, const WindowPoint& b, double f) {
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
}

// The drawn pixel nearest to a point, if one lies within a pixel of it.
bool drawnPixelNear(const WindowPoint& point, Rgb& found) {
    for (int radius = 0; radius <= 1; ++radius) {
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const Rgb c = readPixel(int(point.x) + dx, int(point.y) + dy);
                if (!isBackground(c)) {
                    found = c;
                    return true;
                }
            }
        }
    }
    return false;
}

class BezierCurve : public ViewerTest {
  protected:
    void SetUp() override {
        ViewerTest::SetUp();
        viewer.currentObject = BEZIER_CURVE_ENTRY;
    }
};

} // namespace

TEST_F(BezierCurve, DrawsTheSameWhateverTheFaceAndLineSwitchesSay) {
    drawSelectedObject();
    const Image startupImage = readScreen();
    ASSERT_GT(countNonBackground(0, 0, 480, 360), 500);

    for (const PassCase& passes : PASS_CASES) {
        SCOPED_TRACE(passes);
        EXPECT_TRUE(sameImage(drawWithPasses(passes), startupImage));
    }
}

TEST_F(BezierCurve, DetailOneIsOneStraightSegmentFromBlueToRed) {
    viewer.detailLevel = 1;
    drawSelectedObject();
    const WindowPoint first = controlPoint(0);
    const WindowPoint last = controlPoint(3);
    // Away from the points and from the polygon, which crosses the segment at its middle.
    for (double f : {0.1, 0.2, 0.3, 0.4, 0.6, 0.7, 0.8, 0.9}) {
        SCOPED_TRACE(::testing::Message() << "at " << f << " of the way");
        Rgb c{};
        ASSERT_TRUE(drawnPixelNear(between(first, last, f), c));
        EXPECT_LT(c.g, 20) << c; // a blend of blue and red only
        EXPECT_NEAR(c.r, 255 * f, 20) << c;
        EXPECT_NEAR(c.b, 255 * (1 - f), 20) << c;
    }

    // The default detail bends the curve away from that straight line.
    viewer.detailLevel = 16;
    drawSelectedObject();
    Rgb c{};
    EXPECT_FALSE(drawnPixelNear(between(first, last, 0.25), c)) << c;
}

TEST_F(BezierCurve, PointsLieOverThePolygonAndThePolygonOverTheCurve) {
    // The polygon runs through the middle of every point, and the curve through the end points.
    drawSelectedObject();
    for (int i = 0; i < 4; ++i) {
        const WindowPoint p = controlPoint(i);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                EXPECT_TRUE(colorNear(readPixel(int(p.x) + dx, int(p.y) + dy), POINT_RGB, 4))
                    << "point " << i << " at " << dx << ", " << dy;
            }
        }
    }

    // Curves of different detail cross and touch the polygon in different pixels; drawn under
    // it, they leave the polygon's pixels the same.
    std::set<size_t> polygonPixels[3];
    const int details[3] = {1, 2, 16};
    for (int k = 0; k < 3; ++k) {
        viewer.detailLevel = details[k];
        drawSelectedObject();
        const std::vector<unsigned char> image = readImage();
        for (size_t i = 0; i < image.size(); i += 3) {
            if (std::abs(image[i] - POLYGON_RGB.r) <= 4 &&
                std::abs(image[i + 1] - POLYGON_RGB.g) <= 4 &&
                std::abs(image[i + 2] - POLYGON_RGB.b) <= 4) {
                polygonPixels[k].insert(i / 3);
            }
        }
    }
    EXPECT_GT(polygonPixels[0].size(), 500u);
    EXPECT_TRUE(polygonPixels[1] == polygonPixels[0]) << "detail 2";
    EXPECT_TRUE(polygonPixels[2] == polygonPixels[0]) << "detail 16";
}
