// The colour-material edition: twelve objects (no disk), warmer materials, finer tessellation,
// the m key that switches lit objects to their own colours, and no OpenGL error report.
#include "core/edition.h"
#include "objects/objects.h"

namespace {

// A row pairs an object's label with the function that draws it. EDITION takes the row count from
// this array, so a row added or removed here changes no other number in the file.
const CatalogueEntry CATALOGUE[] = {
    {"Teapot", drawTeapot},
    {"BezierSurface", drawBezierSurface},
    {"NurbsSurface", drawNurbsSurface},
    {"BezierCurve", drawBezierCurve},
    {"ColorCube", drawColorCube},
    {"Dedo", drawFinger},
    {"Esfera", drawSphere},
    {"Cono", drawCone},
    {"Cilindro", drawCylinder},
    {"Rectangulo", drawUnitRectangle},
    {"Cubo", drawCube},
    {"Plano Movil", drawMovingPlane},
};

} // namespace

// Designated initialisers have to stand in the order in which Edition declares its fields. A
// shininess of 128 is the top of the range GL accepts: a larger one raises GL_INVALID_VALUE and
// leaves the old exponent in force. With drainsGlErrors false, the frame's drainGlErrorsIfReported
// returns before it reaches glGetError.
const Edition EDITION = {
    .programName = "vistal_colormat",
    .summary = "the colour-material edition of vistal, for teaching OpenGL",
    .catalogue = CATALOGUE,
    .objectCount = sizeof CATALOGUE / sizeof CATALOGUE[0],
    .defaultDetailLevel = 32,
    .lightAmbient = {0.3f, 0.3f, 0.3f, 1.0f},
    .lightSpecular = {0.7f, 0.7f, 0.7f, 1.0f},
    .frontMaterial = {.ambient = {0.2f, 0.09f, 0.03f, 0.5f},
                      .diffuse = {0.5f, 0.2f, 0.07f, 0.5f},
                      .specular = {1.0f, 1.0f, 1.0f, 0.5f},
                      .shininess = 128},
    .backMaterial = {.ambient = {0.1f, 0.2f, 0.2f, 0.5f},
                     .diffuse = {0.5f, 0.9f, 0.6f, 0.5f},
                     .specular = {1.0f, 1.0f, 1.0f, 0.5f},
                     .shininess = 10},
    .colorMaterialSwitch = true,
    .drainsGlErrors = false,
    .cullsSphereAndFinger = false,
    .litCube = true,
};
