// Setting the edition's start-up materials, shared by start-up and the colour-material switch.
#pragma once

#include "core/edition.h"

namespace recorded {

// Ambient and diffuse: the colours that colour tracking overwrites.
void setMaterialColors(GLenum face, const Material& material);
// Specular and shininess.
void setMaterialHighlight(GLenum face, const Material& material);

} // namespace recorded
using namespace recorded;
