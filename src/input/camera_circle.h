// The circle in the y-z plane on which the eye moves about the target.
#pragma once

// Radius and elevation (radians, 0 on the +z side, growing towards +y) of the current eye.
double cameraRadius();
double cameraPitch();

// Puts the eye on the circle at the given radius and elevation, with the up vector
// perpendicular to the line of sight.
void placeCamera(double radius, double pitch);
