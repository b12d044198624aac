/*
 * Builds the text of the frame's OpenGL calls from the live viewer state, without making any GL
 * call of its own. Three helpers each write one stage of the frame, callGroups puts them under
 * headings and adds the object's group from objectCalls, and callsPanelLines flattens the groups
 * into one list. The choice and order of the lines are written out by hand, so a change to the
 * real calls needs the same change here.
 */
#include "overlays/calls_text.h"

#include "core/camera.h"
#include "core/gl_settings.h"
#include "core/viewer_state.h"
#include "editions/edition.h"
#include "overlays/object_calls.h"

namespace {

// The word becomes the function name given to call(), so a switch that is off is listed as
// glDisable rather than left out.
const char* enableOrDisable(bool enabled) {
    return enabled ? "glEnable" : "glDisable";
}

// onReshape's viewport, then the projection of the latest applyView.
CallLines projectionCalls() {
    const ProjectionVolume& v = appliedView().projection;
    // glFrustum and glOrtho take the same six arguments, so only the name is chosen. Both multiply
    // onto the current matrix, which is why glLoadIdentity comes before them.
    return {
        call("glViewport", 0, 0, viewer.windowWidth, viewer.windowHeight),
        call("glMatrixMode", "GL_PROJECTION"),
        call("glLoadIdentity"),
        call(v.perspective ? "glFrustum" : "glOrtho", v.left, v.right, v.bottom, v.top, v.nearPlane,
             v.farPlane),
    };
}

// The light's position is taken through the model-view matrix current when it is set: before the
// look-at it stays with the camera, after the look-at and the spin it stays in the scene.
CallLines cameraAndLightCalls() {
    const ViewSettings& v = appliedView();
    // Built once and pushed at one of the two places below, so the list holds one light position
    // line, before the look-at or after the spin.
    const std::string light =
        call("glLightfv", "GL_LIGHT0", "GL_POSITION", floatArray(v.lightPosition, 4));
    CallLines calls = {call("glMatrixMode", "GL_MODELVIEW"), call("glLoadIdentity")};
    if (v.lightFixedToCamera) {
        calls.push_back(light);
    }
    calls.push_back(call("gluLookAt", v.eye[0], v.eye[1], v.eye[2], v.target[0], v.target[1],
                         v.target[2], v.up[0], v.up[1], v.up[2]));
    calls.push_back(call("glRotatef", v.spinAngle, 0, 1, 0));
    if (!v.lightFixedToCamera) {
        calls.push_back(light);
    }
    return calls;
}

void addSmoothing(CallLines& calls) {
    const char* const CAPABILITIES[] = {"GL_POINT_SMOOTH", "GL_LINE_SMOOTH", "GL_POLYGON_SMOOTH"};
    const char* const HINTS[] = {"GL_POINT_SMOOTH_HINT", "GL_LINE_SMOOTH_HINT",
                                 "GL_POLYGON_SMOOTH_HINT"};
    for (const char* capability : CAPABILITIES) {
        calls.push_back(call(enableOrDisable(viewer.antialiasing), capability));
    }
    // The hints matter only while smoothing is on: six lines come out then, three otherwise.
    if (viewer.antialiasing) {
        for (const char* hint : HINTS) {
            calls.push_back(call("glHint", hint, "GL_NICEST"));
        }
    }
}

// What the switches leave set for every object: faces filled and pushed back behind the lines,
// shading, smoothing, blending, the scissor rectangle and colour tracking.
CallLines stateCalls() {
    CallLines calls = {
        call("glPolygonMode", "GL_FRONT_AND_BACK", "GL_FILL"),
        call("glEnable", "GL_POLYGON_OFFSET_FILL"),
        call("glPolygonOffset", POLYGON_OFFSET_FACTOR, POLYGON_OFFSET_UNITS),
        call("glShadeModel", viewer.smoothShading ? "GL_SMOOTH" : "GL_FLAT"),
    };
    addSmoothing(calls);
    calls.push_back(call(enableOrDisable(viewer.transparency), "GL_BLEND"));
    if (viewer.transparency) {
        calls.push_back(call("glBlendFunc", "GL_SRC_ALPHA", "GL_ONE_MINUS_SRC_ALPHA"));
    }
    calls.push_back(call(enableOrDisable(viewer.scissorTest), "GL_SCISSOR_TEST"));
    if (viewer.scissorTest) {
        const ScissorBox box = scissorBox(viewer.windowWidth, viewer.windowHeight);
        calls.push_back(call("glScissor", box.x, box.y, box.width, box.height));
    }
    // Editions without this switch get no line for it, whatever viewer.colorMaterial holds.
    if (EDITION.colorMaterialSwitch) {
        calls.push_back(call(enableOrDisable(viewer.colorMaterial), "GL_COLOR_MATERIAL"));
    }
    return calls;
}

} // namespace

// The heading and objectCalls both go by viewer.currentObject, which has to be a valid index into
// the edition's catalogue.
std::vector<CallGroup> callGroups() {
    return {
        {"Projection", projectionCalls()},
        {"Camera and light", cameraAndLightCalls()},
        {"State", stateCalls()},
        {std::string("Object: ") + EDITION.catalogue[viewer.currentObject].name, objectCalls()},
    };
}

// A group without calls still gives its heading line.
CallLines callsPanelLines() {
    CallLines lines;
    for (const CallGroup& group : callGroups()) {
        lines.push_back(comment(group.heading));
        lines.insert(lines.end(), group.calls.begin(), group.calls.end());
    }
    return lines;
}
