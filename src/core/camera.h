// Builds projection, camera, spin and light position from the viewer state.
#pragma once

// The view volume that applyView hands glFrustum (perspective) or glOrtho.
struct ProjectionVolume {
    bool perspective;
    double left, right, bottom, top, nearPlane, farPlane;
};

// What applyView hands OpenGL, read from the viewer state when it runs.
struct ViewSettings {
    ProjectionVolume projection;
    float eye[3], target[3], up[3];
    float spinAngle;
    float lightPosition[4];
    bool lightFixedToCamera;
};

void applyView();

// The view the frames are drawn with: what the latest applyView handed OpenGL. The light key
// changes the state without calling applyView, so until the next one the state says otherwise.
const ViewSettings& appliedView();
