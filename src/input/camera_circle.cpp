/*
 * Converts the eye's place about the target to radius and pitch and back, in y and z only; x stays
 * as it is.
 */
#include "input/camera_circle.h"

#include "core/viewer_state.h"

#include <cmath>

namespace {
double eyeOffsetY() {
    return double(viewer.eye[1]) - viewer.target[1];
}
double eyeOffsetZ() {
    return double(viewer.eye[2]) - viewer.target[2];
}
} // namespace

double cameraRadius() {
    return std::sqrt(eyeOffsetY() * eyeOffsetY() + eyeOffsetZ() * eyeOffsetZ());
}

double cameraPitch() {
    return std::atan2(eyeOffsetY(), eyeOffsetZ());
}

// The up vector has length radius, not 1. With radius 5 and a pitch of 90 degrees, the eye sits 5
// above the target and up points along -z, so the view stays defined overhead.
void placeCamera(double radius, double pitch) {
    viewer.up[1] = float(radius * std::cos(pitch));
    viewer.up[2] = float(-(radius * std::sin(pitch)));
    viewer.eye[1] = float(viewer.target[1] + radius * std::sin(pitch));
    viewer.eye[2] = float(viewer.target[2] + radius * std::cos(pitch));
}
