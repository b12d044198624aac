// Which catalogue entries cull their back faces, in each edition: the closed solids that enable
// GL_CULL_FACE hand the rasteriser none of the polygons that face away, the others hand it those
// of their far side. Built once per edition.
#include "objects/object_probes.h"

#include "core/edition.h"

namespace {

struct CullingCase {
    const char* name;
    bool culledInVistal;
    bool culledInColormat;
};

// Every entry here faces the camera with counter-clockwise polygons, and each has a far side
// whose polygons face away from the default camera.
const CullingCase CULLING_CASES[] = {
    {"ColorCube", true, true}, {"Dedo", true, false},      {"Esfera", true, false},
    {"Cono", false, false},    {"Cilindro", false, false}, {"Cubo", true, true},
};

// Polygons whose window-space vertices wind clockwise; slivers of no area are left out.
int countClockwise(const std::vector<FeedbackPrimitive>& primitives) {
    int count = 0;
    for (const FeedbackPrimitive& primitive : primitives) {
        if (primitive.token != GL_POLYGON_TOKEN) {
            continue;
        }
        double twiceArea = 0.0;
        const size_t n = primitive.vertices.size();
        for (size_t i = 0; i < n; ++i) {
            const WindowPoint& a = primitive.vertices[i].position;
            const WindowPoint& b = primitive.vertices[(i + 1) % n].position;
            twiceArea += a.x * b.y - b.x * a.y;
        }
        count += twiceArea < -1e-3 ? 1 : 0;
    }
    return count;
}

} // namespace

using Culling = ViewerTest;

TEST_F(Culling, OnlyTheClosedSolidsOfTheEditionCullTheirBackFaces) {
    const bool colormat = EDITION.colorMaterialSwitch;
    for (const CullingCase& entry : CULLING_CASES) {
        SCOPED_TRACE(entry.name);
        selectObject(entry.name);
        const std::vector<FeedbackPrimitive> drawn = feedbackOfSelectedObject();
        const int facingAway = countClockwise(drawn);
        ASSERT_GT(countPrimitives(drawn, GL_POLYGON_TOKEN), 0);
        if (colormat ? entry.culledInColormat : entry.culledInVistal) {
            EXPECT_EQ(facingAway, 0) << "polygons facing away reach the rasteriser";
        } else {
            EXPECT_GT(facingAway, 100) << "polygons facing away";
        }
    }
}
