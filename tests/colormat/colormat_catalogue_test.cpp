// The colour-material edition's twelve-entry catalogue: no disk, and the wrap at its own ends.
#include "support/gl_session.h"

#include "core/viewer_state.h"
#include "input/keyboard.h"

namespace {

const std::vector<std::string> NAMES = {
    "Teapot", "BezierSurface", "NurbsSurface", "BezierCurve", "ColorCube", "Dedo",
    "Esfera", "Cono",          "Cilindro",     "Rectangulo",  "Cubo",      "Plano Movil"};

} // namespace

using ColormatCatalogue = ViewerTest;

TEST_F(ColormatCatalogue, StepsThroughTwelveEntriesAndWrapsAtItsOwnEnd) {
    ConsoleCapture capture;
    for (size_t i = 0; i < NAMES.size(); ++i) {
        onKey('c', 0, 0);
    }
    // A press prints the entry it arrives at, so twelve presses from the teapot at index 0 name
    // entries 1 to 11 and then the teapot: NAMES turned by one.
    std::vector<std::string> expected(NAMES.begin() + 1, NAMES.end());
    expected.push_back("Teapot");
    EXPECT_EQ(capture.lines(), expected);
}

TEST_F(ColormatCatalogue, PreviousOfTheTeapotIsThePlaneAndNextOfTheCylinderTheRectangle) {
    ConsoleCapture capture;
    onKey('C', 0, 0);
    EXPECT_EQ(viewer.currentObject, 11);
    // Setting the index by hand skips eight presses: from 8, the Cilindro, one step must name
    // entry 9, the Rectangulo.
    viewer.currentObject = 8;
    onKey('c', 0, 0);
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"Plano Movil", "Rectangulo"}));
}
