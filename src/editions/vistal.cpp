// The viewer with the full catalogue, lit by materials alone.
#include "core/edition.h"
#include "objects/objects.h"

namespace {

// A row's place matters as well as its content: Disco at index 7, counted from 0, puts Cono at 8,
// where a table without the disk has it at 7.
const CatalogueEntry CATALOGUE[] = {
    {"Teapot", drawTeapot},
    {"BezierSurface", drawBezierSurface},
    {"NurbsSurface", drawNurbsSurface},
    {"BezierCurve", drawBezierCurve},
    {"ColorCube", drawColorCube},
    {"Dedo", drawFinger},
    {"Esfera", drawSphere},
    {"Disco", drawDisk},
    {"Cono", drawCone},
    {"Cilindro", drawCylinder},
    {"Rectangulo", drawUnitRectangle},
    {"Cubo", drawCube},
    {"Plano Movil", drawMovingPlane},
};

} // namespace

// The count divides the array's size by that of one row, 13 here, which works only while CATALOGUE
// is an array and not a pointer. With drainsGlErrors true, the frame empties GL's error queue
// after each swap and, while the overlay is shown, also between the object and the overlays.
const Edition EDITION = {
    .programName = "vistal",
    .summary = "an interactive OpenGL viewer of classic primitives, for teaching",
    .catalogue = CATALOGUE,
    .objectCount = sizeof CATALOGUE / sizeof CATALOGUE[0],
    .defaultDetailLevel = 16,
    .lightAmbient = {0.5f, 0.5f, 0.5f, 1.0f},
    .lightSpecular = {0.0f, 0.0f, 0.0f, 0.0f}, // never set: light 0 keeps GL's white
    .frontMaterial = {.ambient = {0.4f, 0.2f, 0.1f, 0.5f},
                      .diffuse = {0.5f, 0.2f, 0.1f, 0.5f},
                      .specular = {0.6f, 0.2f, 0.1f, 0.5f},
                      .shininess = 50},
    .backMaterial = {.ambient = {0.2f, 0.4f, 0.4f, 0.5f},
                     .diffuse = {0.2f, 0.5f, 0.4f, 0.5f},
                     .specular = {0.2f, 0.6f, 0.4f, 0.5f},
                     .shininess = 10},
    .colorMaterialSwitch = false,
    .drainsGlErrors = true,
    .cullsSphereAndFinger = true,
    .litCube = false,
};
