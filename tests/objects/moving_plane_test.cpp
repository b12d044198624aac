// The moving plane: what each combination of the passes shows against the fixed reference frame,
// the hidden-line drawing with lines on and faces off, the reference frame staying put while the
// camera moves the plane, and transparency reaching the plane alone.
#include "support/gl_session.h"

#include "core/camera.h"
#include "core/gl_settings.h"
#include "core/viewer_state.h"
#include "objects/catalogue.h"
#include "objects/object_probes.h"
#include "objects/objects.h"

#include <cmath>

namespace {

constexpr int MOVING_PLANE_ENTRY = 12;

constexpr Rgb CUBE_TOP_FACE_RGB = {128, 255, 128}; // the cube's +z face, unlit
// The y axis runs from (1, 1, 0.5) at y = -1.5 to (0.5, 0.5, 0) at y = 1.5, the z axis from
// (0.5, 0, 0.5) at z = 1 to (1, 0.5, 1) at z = -1.
constexpr Rgb Y_AXIS_AT_PLUS_HALF = {170, 170, 43};
constexpr Rgb Y_AXIS_AT_MINUS_HALF = {213, 213, 85};
constexpr Rgb Y_AXIS_AT_ONE_AND_A_QUARTER = {134, 134, 6};
constexpr Rgb Z_AXIS_NEAR_ORIGIN = {184, 57, 184};

// Points chosen in the default view (the plane faces the camera and cuts the small cube through
// its centre). Each lies a few pixels away from every other line.
struct Probes {
    WindowPoint planeInside = projectToWindow(-0.5, 0.5, 0.0);
    WindowPoint planeTopEdge = projectToWindow(0.3, 0.75, 0.0);
    WindowPoint cubeTopFace = projectInReferenceFrame(0.0, 0.08, 0.125);
    WindowPoint axisBeyondPlane = projectInReferenceFrame(0.0, 1.25, 0.0);
    WindowPoint axisBeforePlane = projectInReferenceFrame(0.0, 0.5, 0.0);
    WindowPoint axisBehindPlane = projectInReferenceFrame(0.0, -0.5, 0.0);
    WindowPoint axisInsideCube = projectInReferenceFrame(0.0, 0.0, 0.06);
};

class MovingPlane : public ViewerTest {
  protected:
    void SetUp() override {
        ViewerTest::SetUp();
        viewer.currentObject = MOVING_PLANE_ENTRY;
    }
};

// A line shows nearby, or is missing: then only faces or background are there.
void expectLine(const WindowPoint& p, const Rgb& color, bool shows, const char* what) {
    if (shows) {
        EXPECT_TRUE(nearbyPixelIs(p, color, 2, 12)) << what;
    } else {
        EXPECT_FALSE(nearbyPixelIs(p, color, 2, 12)) << what;
    }
}

} // namespace

TEST_F(MovingPlane, EachCombinationOfPassesShowsItsPartsAndRestoresTheFlags) {
    for (const PassCase& c : PASS_CASES) {
        SCOPED_TRACE(c);
        const bool facesShow = c.filledFaces; // plane and cube filled
        // Lines behind the plane or inside the cube: hidden by the faces, or by the hidden-line
        // drawing when lines show without faces.
        const bool hiddenLinesShow = !c.filledFaces && !c.showLines;
        const Probes probes;
        drawWithPasses(c);
        EXPECT_EQ(viewer.filledFaces, c.filledFaces);

        const Rgb plane = readPixel(int(probes.planeInside.x), int(probes.planeInside.y));
        if (facesShow) {
            EXPECT_TRUE(isFrontMaterial(plane)) << "plane " << plane;
            EXPECT_TRUE(colorNear(readPixel(int(probes.cubeTopFace.x), int(probes.cubeTopFace.y)),
                                  CUBE_TOP_FACE_RGB, 2));
        } else {
            EXPECT_TRUE(nearbyPixelsAreBackground(probes.planeInside)) << "plane";
            EXPECT_TRUE(nearbyPixelsAreBackground(probes.cubeTopFace, 1)) << "cube face";
        }
        expectLine(probes.planeTopEdge, LINE_RGB, c.showLines, "plane outline");
        expectLine(probes.axisBeyondPlane, Y_AXIS_AT_ONE_AND_A_QUARTER, true, "axis beyond plane");
        expectLine(probes.axisBeforePlane, Y_AXIS_AT_PLUS_HALF, true, "axis before plane");
        expectLine(probes.axisBehindPlane, Y_AXIS_AT_MINUS_HALF, hiddenLinesShow,
                   "axis behind plane");
        expectLine(probes.axisInsideCube, Z_AXIS_NEAR_ORIGIN, hiddenLinesShow, "axis inside cube");
    }
}

TEST_F(MovingPlane, HiddenLineDrawingShowsOnlyLinesNotBehindAFace) {
    viewer.filledFaces = false;
    viewer.showLines = true;
    drawSelectedObject();
    const std::vector<unsigned char> hidden = readImage();

    // The same passes drawn once give every line, hidden or not.
    clearFrame();
    drawMovingPlane(Passes{.faces = false, .lines = true});
    const std::vector<unsigned char> allLines = readImage();

    // Every pixel left is a line pixel of the full drawing; what is missing was behind a face.
    int kept = 0;
    int removed = 0;
    int foreign = 0;
    for (size_t i = 0; i < hidden.size(); i += 3) {
        const bool inHidden = hidden[i] != BACKGROUND.r || hidden[i + 1] != BACKGROUND.g;
        const bool inAll = allLines[i] != BACKGROUND.r || allLines[i + 1] != BACKGROUND.g;
        kept += inHidden && inAll ? 1 : 0;
        removed += !inHidden && inAll ? 1 : 0;
        foreign += inHidden && !inAll ? 1 : 0;
    }
    EXPECT_GT(kept, 500);
    EXPECT_GT(removed, 100);
    EXPECT_EQ(foreign, 0) << "a face or a colour that no line has";
}

struct ViewChange {
    const char* name;
    void (*apply)();
    bool referenceMoves;
};

const ViewChange VIEW_CHANGES[] = {
    {"spin", [] { viewer.spinAngle = 60.0f; }, false},
    {"orbit",
     [] {
         viewer.eye[1] = 3.5355f; // 45 degrees up, at the same distance
         viewer.eye[2] = 3.5355f;
     },
     false},
    {"zoom", [] { viewer.zoom = 150.0f; }, true},
};

// The reference frame's primitives (unlit axes and cube faces) and the plane's (lit, or black).
struct Split {
    std::vector<FeedbackPrimitive> reference;
    std::vector<FeedbackPrimitive> scene;
};

Split splitFeedback() {
    const GLfloat black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    Split split;
    for (const FeedbackPrimitive& p : feedbackOfSelectedObject()) {
        const bool lit = p.token == GL_POLYGON_TOKEN && p.vertices[0].color[3] < 0.9f;
        const bool marker = p.token == GL_LINE_TOKEN && colorIs(p.vertices[0].color, black);
        (lit || marker ? split.scene : split.reference).push_back(p);
    }
    return split;
}

double largestShift(const std::vector<FeedbackPrimitive>& a,
                    const std::vector<FeedbackPrimitive>& b) {
    EXPECT_EQ(a.size(), b.size());
    double shift = 0.0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        for (size_t k = 0; k < std::min(a[i].vertices.size(), b[i].vertices.size()); ++k) {
            const WindowPoint& p = a[i].vertices[k].position;
            const WindowPoint& q = b[i].vertices[k].position;
            shift = std::max(shift, std::hypot(p.x - q.x, p.y - q.y));
        }
    }
    return shift;
}

TEST_F(MovingPlane, CameraMovesThePlaneButNotTheReferenceFrame) {
    const Split still = splitFeedback();
    ASSERT_EQ(countPrimitives(still.reference, GL_LINE_TOKEN), 3) << "three axes";
    ASSERT_GT(countPrimitives(still.reference, GL_POLYGON_TOKEN), 0) << "the cube";
    ASSERT_GT(countPrimitives(still.scene, GL_POLYGON_TOKEN), 0) << "the plane";

    for (const ViewChange& change : VIEW_CHANGES) {
        SCOPED_TRACE(change.name);
        viewer = ViewerState();
        viewer.currentObject = MOVING_PLANE_ENTRY;
        change.apply();
        applyView();
        const Split moved = splitFeedback();
        EXPECT_GT(largestShift(still.scene, moved.scene), 10.0) << "the plane";
        if (change.referenceMoves) {
            EXPECT_GT(largestShift(still.reference, moved.reference), 10.0) << "reference";
        } else {
            EXPECT_LT(largestShift(still.reference, moved.reference), 0.01) << "reference";
        }
    }
}

TEST_F(MovingPlane, TransparencyMakesOnlyThePlaneHalfTransparent) {
    const Probes probes;
    drawSelectedObject();
    const Rgb opaquePlane = readPixel(int(probes.planeInside.x), int(probes.planeInside.y));
    const std::vector<unsigned char> opaque = readImage();

    viewer.transparency = true;
    glEnable(GL_BLEND);
    drawSelectedObject();
    const Rgb plane = readPixel(int(probes.planeInside.x), int(probes.planeInside.y));
    EXPECT_NEAR(plane.r, (opaquePlane.r + BACKGROUND.r) / 2.0, 2);
    EXPECT_NEAR(plane.g, (opaquePlane.g + BACKGROUND.g) / 2.0, 2);
    EXPECT_NEAR(plane.b, (opaquePlane.b + BACKGROUND.b) / 2.0, 2);

    // Everything but the plane is drawn in colours of alpha 1: outside the plane, and where the
    // cube and the axes lie in front of it, nothing changes.
    const std::vector<unsigned char> blended = readImage();
    const WindowPoint low = projectToWindow(-0.75, -0.75, 0.0);
    const WindowPoint high = projectToWindow(0.75, 0.75, 0.0);
    int outsideChanged = 0;
    for (int y = 0; y < viewer.windowHeight; ++y) {
        for (int x = 0; x < viewer.windowWidth; ++x) {
            const bool outside = x < low.x - 2 || x > high.x + 2 || y < low.y - 2 || y > high.y + 2;
            const size_t at = (size_t(y) * viewer.windowWidth + x) * 3;
            const bool changed = blended[at] != opaque[at] || blended[at + 1] != opaque[at + 1] ||
                                 blended[at + 2] != opaque[at + 2];
            outsideChanged += outside && changed ? 1 : 0;
        }
    }
    EXPECT_EQ(outsideChanged, 0);
    EXPECT_TRUE(colorNear(readPixel(int(probes.cubeTopFace.x), int(probes.cubeTopFace.y)),
                          CUBE_TOP_FACE_RGB, 2));
    expectLine(probes.axisBeforePlane, Y_AXIS_AT_PLUS_HALF, true, "axis before plane");
}
