#include "core/gl_settings.h"

#include "calls/call_record.h"
#include "calls/recorded_gl.h"
#include "core/edition.h"
#include "core/materials.h"
#include "core/switches.h"
#include "core/viewer_state.h"

namespace recorded {

namespace {

void setDrawingDefaults() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_NORMALIZE);
    glDisable(GL_AUTO_NORMAL);
    // Filled faces lie slightly behind the line overlay drawn over them.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(POLYGON_OFFSET_FACTOR, POLYGON_OFFSET_UNITS);
    glLineWidth(viewer.lineWidth);
    glPointSize(viewer.pointSize);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(viewer.clearColor[0], viewer.clearColor[1], viewer.clearColor[2], 0.0f);
    glFrontFace(GL_CCW);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glCullFace(GL_BACK);
}

void setLightModel() {
    // Both sides of an open surface are lit, each with its own material.
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 0);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
}

// Light 0 keeps GL's white specular colour; its position is set by applyView.
void setMaterialLighting() {
    glLightfv(GL_LIGHT0, GL_AMBIENT, viewer.lightAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, viewer.lightDiffuse);
    setLightModel();
    setMaterialColors(GL_FRONT, EDITION.frontMaterial);
    setMaterialHighlight(GL_FRONT, EDITION.frontMaterial);
    setMaterialColors(GL_BACK, EDITION.backMaterial);
    setMaterialHighlight(GL_BACK, EDITION.backMaterial);
}

// Colour tracking, once switched on, feeds the current colour into ambient and diffuse. The
// materials' ambient and diffuse colours come with the colour-material switch's state.
void setColorMaterialLighting() {
    glLightfv(GL_LIGHT0, GL_AMBIENT, viewer.lightAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, viewer.lightDiffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, viewer.lightSpecular);
    setLightModel();
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    setMaterialHighlight(GL_FRONT, EDITION.frontMaterial);
    setMaterialHighlight(GL_BACK, EDITION.backMaterial);
}

} // namespace

void setOpenGlDefaults() {
    setSettingsGroup(CallGroup::SET_UP);
    setDrawingDefaults();
    if (EDITION.colorMaterialSwitch) {
        setColorMaterialLighting();
    } else {
        setMaterialLighting();
    }
    applySwitchStates();
    setSettingsGroup(CallGroup::STATE);
}

void clearFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace recorded
