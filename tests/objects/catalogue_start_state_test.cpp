// Every object starts from the start-up colour and normal, whatever was drawn before it.
#include "support/gl_session.h"

#include "core/viewer_state.h"
#include "editions/edition.h"

namespace {

constexpr int RECTANGLE_ENTRY = 10;
constexpr int MOVING_PLANE_ENTRY = 12;

std::vector<unsigned char> imageOfEntry(int entry) {
    viewer.currentObject = entry;
    drawSelectedObject();
    return readImage();
}

void tourTheCatalogue() {
    for (int entry = 0; entry < EDITION.objectCount; ++entry) {
        viewer.currentObject = entry;
        drawSelectedObject();
    }
}

int differingPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    int differing = 0;
    for (size_t i = 0; i < a.size(); i += 3) {
        differing += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2] ? 1 : 0;
    }
    return differing;
}

} // namespace

class CatalogueStartState : public ViewerTest, public ::testing::WithParamInterface<int> {};

// The rectangle and the plane are lit with the current normal. On this GL the cube leaves its
// last face colour and the NURBS surface its normal behind, although both pop their attributes.
// Each case runs in a process of its own, so its first image is the first draw of the process.
TEST_P(CatalogueStartState, LitFlatObjectLooksTheSameAfterATourOfTheCatalogue) {
    const std::vector<unsigned char> first = imageOfEntry(GetParam());
    tourTheCatalogue();
    EXPECT_EQ(differingPixels(imageOfEntry(GetParam()), first), 0);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueStartState,
                         ::testing::Values(RECTANGLE_ENTRY, MOVING_PLANE_ENTRY),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == RECTANGLE_ENTRY ? "Rectangle" : "MovingPlane";
                         });
