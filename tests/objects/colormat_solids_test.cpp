// The solids in the colour-material edition: no disk, sphere and finger not culled, the cube lit,
// and the colours that the sphere, cone, cylinder and finger take in "Color" mode.
#include "objects/object_probes.h"
#include "support/median.h"

#include "core/viewer_state.h"
#include "input/keyboard.h"

#include <algorithm>

namespace {

// Without specular light, and dim enough that nothing saturates, every lit pixel is the tracked
// colour times one lighting factor: its channel ratios are the colour's.
void lightWithoutHighlightsOrSaturation() {
    const GLfloat dimDiffuse[4] = {0.4f, 0.4f, 0.4f, 1.0f};
    const GLfloat noSpecular[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, dimDiffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, noSpecular);
}

struct Ratios {
    double greenToRed;
    double blueToRed;
};

// Over the well-lit pixels, so that rounding of dark ones does not blur the ratios.
Ratios litColourRatios(const Image& image) {
    std::vector<double> greenToRed;
    std::vector<double> blueToRed;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgb c = image.at(x, y);
            const int brightest = std::max({c.r, c.g, c.b});
            if (!isBackground(c) && brightest > 60 && c.r > 0) {
                greenToRed.push_back(double(c.g) / c.r);
                blueToRed.push_back(double(c.b) / c.r);
            }
        }
    }
    if (greenToRed.empty()) {
        ADD_FAILURE() << "nothing lit to measure";
        return {0.0, 0.0};
    }
    return {median(greenToRed), median(blueToRed)};
}

} // namespace

using ColormatSolids = ViewerTest;

TEST_F(ColormatSolids, ColorModeGivesEachSolidItsOwnColour) {
    struct Solid {
        const char* name;
        Ratios expected; // of the colours 0.8, 0.5, 0.3 and so on
    };
    const Solid solids[] = {
        {"Esfera", {0.5 / 0.8, 0.3 / 0.8}},
        {"Cono", {0.3 / 0.1, 0.1 / 0.1}},
        {"Cilindro", {0.7 / 0.9, 0.8 / 0.9}},
        {"Dedo", {0.6 / 0.75, 0.5 / 0.75}},
    };
    lightWithoutHighlightsOrSaturation();
    pressKey('m');
    ASSERT_TRUE(viewer.colorMaterial);
    for (const Solid& solid : solids) {
        SCOPED_TRACE(solid.name);
        selectObject(solid.name);
        const Ratios ratios = litColourRatios(drawCheckingBracket());
        EXPECT_NEAR(ratios.greenToRed, solid.expected.greenToRed, solid.expected.greenToRed * 0.06);
        EXPECT_NEAR(ratios.blueToRed, solid.expected.blueToRed, solid.expected.blueToRed * 0.06);
    }
}

TEST_F(ColormatSolids, MaterialModeLightsTheSolidsWithTheMaterials) {
    lightWithoutHighlightsOrSaturation();
    for (const char* name : {"Esfera", "Cono", "Cilindro", "Dedo"}) {
        SCOPED_TRACE(name);
        selectObject(name);
        const Ratios ratios = litColourRatios(drawCheckingBracket());
        // The front material's diffuse is 0.5, 0.2, 0.07.
        EXPECT_NEAR(ratios.greenToRed, 0.4, 0.06);
        EXPECT_NEAR(ratios.blueToRed, 0.14, 0.06);
    }
}

// Every face turned to the camera is lit much alike (a face's corners may be split into triangles
// along either diagonal): the materials make them all one colour, the tracked face colours give
// each its own hue.
TEST_F(ColormatSolids, TheCubeIsLit) {
    selectObject("Cubo");
    const Rgb facing = drawTurned(facingTurn("+z")).at(CENTRE_X, CENTRE_Y);
    for (const FacingTurn& turn : FACING_TURNS) {
        SCOPED_TRACE(turn.side);
        const Rgb c = drawTurned(turn).at(CENTRE_X, CENTRE_Y);
        EXPECT_TRUE(isFrontMaterial(c)) << c;
        EXPECT_TRUE(colorNear(c, facing, 12));
    }

    struct Hue {
        const char* side;
        bool (*holds)(const Rgb&);
    };
    const Hue hues[] = {
        {"+z", [](const Rgb& c) { return c.g > c.r && c.g > c.b; }},
        {"-z", [](const Rgb& c) { return c.g > c.r + 50 && c.g > c.b + 50; }},
        {"-x", [](const Rgb& c) { return c.r > c.g + 50 && c.r > c.b + 50; }},
        {"+x", [](const Rgb& c) { return c.r > c.g && c.r > c.b; }},
        {"+y", [](const Rgb& c) { return c.b > c.r && c.b > c.g; }},
        {"-y", [](const Rgb& c) { return c.b > c.r + 50 && c.b > c.g + 50; }},
    };
    pressKey('m');
    ASSERT_TRUE(viewer.colorMaterial);
    for (const Hue& hue : hues) {
        SCOPED_TRACE(hue.side);
        const Rgb c = drawTurned(facingTurn(hue.side)).at(CENTRE_X, CENTRE_Y);
        EXPECT_TRUE(hue.holds(c)) << c;
    }
}
