// The colour-material edition's twelve-entry catalogue, and the rectangle lit with the current
// colour in "Color" mode, however the tour before it went.
#include "support/gl_session.h"

#include "core/viewer_state.h"
#include "editions/edition.h"
#include "input/keyboard.h"

namespace {

const std::vector<std::string> NAMES = {
    "Teapot", "BezierSurface", "NurbsSurface", "BezierCurve", "ColorCube", "Dedo",
    "Esfera", "Cono",          "Cilindro",     "Rectangulo",  "Cubo",      "Plano Movil"};

constexpr int RECTANGLE = 9;

void tourTheWholeCatalogue() {
    ConsoleCapture quiet;
    for (int i = 0; i < EDITION.objectCount; ++i) {
        onKey('c', 0, 0);
    }
}

Rgb drawRectangleCentre() {
    viewer.currentObject = RECTANGLE;
    drawSelectedObject();
    return readPixel(240, 180);
}

} // namespace

using ColormatCatalogue = ViewerTest;

TEST_F(ColormatCatalogue, StepsThroughTwelveEntriesAndWrapsAtItsOwnEnd) {
    ConsoleCapture capture;
    for (size_t i = 0; i < NAMES.size(); ++i) {
        onKey('c', 0, 0);
    }
    std::vector<std::string> expected(NAMES.begin() + 1, NAMES.end());
    expected.push_back("Teapot");
    EXPECT_EQ(capture.lines(), expected);
}

TEST_F(ColormatCatalogue, PreviousOfTheTeapotIsThePlaneAndNextOfTheCylinderTheRectangle) {
    ConsoleCapture capture;
    onKey('C', 0, 0);
    EXPECT_EQ(viewer.currentObject, 11);
    viewer.currentObject = 8;
    onKey('c', 0, 0);
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"Plano Movil", "Rectangulo"}));
}

TEST_F(ColormatCatalogue, RectangleIsLitWithWhiteInColourModeAlsoAfterATour) {
    const Rgb material = drawRectangleCentre();
    EXPECT_GT(material.r, material.b + 40) << "lit with the warm front material: " << material;

    onKey('m', 0, 0);
    const Rgb white = drawRectangleCentre();
    EXPECT_NEAR(white.r, white.g, 2) << white;
    EXPECT_NEAR(white.g, white.b, 2) << white;
    EXPECT_GT(white.r, 150) << white;

    tourTheWholeCatalogue();
    EXPECT_TRUE(colorNear(drawRectangleCentre(), white, 1));
}
