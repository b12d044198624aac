// The colour-material edition's surfaces and moving plane: their own colours in "Color" mode, and
// the plane's lit reference cube with its unlit normal marker.
#include "support/gl_session.h"

#include "core/camera.h"
#include "core/viewer_state.h"
#include "objects/object_probes.h"

#include <cstdlib>

namespace {

constexpr int BEZIER_SURFACE_ENTRY = 1;
constexpr int NURBS_SURFACE_ENTRY = 2;
constexpr int MOVING_PLANE_ENTRY = 11;

class ColormatSurfaces : public ViewerTest {
  protected:
    void switchToColorMode() {
        pressKey('m');
        ASSERT_TRUE(viewer.colorMaterial);
    }
};

Rgb pixelOfEntry(int entry, const WindowPoint& at) {
    viewer.currentObject = entry;
    drawSelectedObject();
    return readPixel(int(at.x), int(at.y));
}

// A point of the +z face of the reference cube, in front of the plane and clear of every line.
WindowPoint referenceCubeTopFace() {
    return projectInReferenceFrame(0.0, 0.08, 0.125);
}

struct OwnColor {
    const char* name;
    int entry;
    double x, y; // a point of the lit surface, in the scene frame at z = 0
    bool (*hasHue)(const Rgb&);
};

// In "Color" mode the tracked colours are (0.2, 0.3, 0.4), (0.6, 0.3, 0.4) and (0.75, 0.75, 0.6).
const OwnColor OWN_COLORS[] = {
    {"BezierSurface", BEZIER_SURFACE_ENTRY, -0.3, 0.3,
     [](const Rgb& c) { return c.b > c.g && c.g > c.r; }},
    {"NurbsSurface", NURBS_SURFACE_ENTRY, -0.3, 0.3,
     [](const Rgb& c) { return c.r > c.b && c.b > c.g; }},
    {"Plano Movil", MOVING_PLANE_ENTRY, -0.5, 0.5,
     [](const Rgb& c) { return std::abs(c.r - c.g) < 12 && c.g > c.b; }},
};

} // namespace

TEST_F(ColormatSurfaces, ColorModeLightsEachWithItsOwnColour) {
    for (const OwnColor& object : OWN_COLORS) {
        SCOPED_TRACE(object.name);
        viewer.colorMaterial = false;
        glDisable(GL_COLOR_MATERIAL);
        const WindowPoint at = projectToWindow(object.x, object.y, 0.0);
        const Rgb material = pixelOfEntry(object.entry, at);
        EXPECT_GT(material.r, material.b + 40) << "the warm front material: " << material;

        switchToColorMode();
        const Rgb own = pixelOfEntry(object.entry, at);
        EXPECT_TRUE(object.hasHue(own)) << own << ", with the material " << material;
        pressKey('m');
    }
}

TEST_F(ColormatSurfaces, ReferenceCubeIsLitWithTheMaterialsOrItsFaceColour) {
    const WindowPoint face = referenceCubeTopFace();
    const Rgb withMaterials = pixelOfEntry(MOVING_PLANE_ENTRY, face);
    EXPECT_GT(withMaterials.r, withMaterials.g + 40) << "the front material: " << withMaterials;

    switchToColorMode();
    const Rgb withFaceColour = pixelOfEntry(MOVING_PLANE_ENTRY, face);
    EXPECT_GT(withFaceColour.g, withFaceColour.r + 40) << "green face (0.5, 1, 0.5), lit";
}

// Lit, the marker would take the warm material; it stays black.
TEST_F(ColormatSurfaces, NormalMarkerIsBlackBesideTheLitCubeAndPlane) {
    viewer.spinAngle = 60.0f;
    applyView();
    viewer.currentObject = MOVING_PLANE_ENTRY;
    drawSelectedObject();
    EXPECT_TRUE(nearbyPixelIs(projectToWindow(0.0, 0.0, 0.6), {0, 0, 0}, 1, 4));
}
