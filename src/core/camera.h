// Builds projection, camera, spin and light position from the viewer state.
#pragma once

// The view volume that applyView hands glFrustum (perspective) or glOrtho.
struct ProjectionVolume {
    bool perspective;
    double left, right, bottom, top, nearPlane, farPlane;
};

ProjectionVolume projectionVolume();

void applyView();
