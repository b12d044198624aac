/*
 * Sends a material to GL in two halves, so that switching colour tracking off can restore ambient
 * and diffuse without resending the highlight.
 */
#include "core/materials.h"

#include "calls/recorded_gl.h"

namespace recorded {

void setMaterialColors(GLenum face, const Material& material) {
    glMaterialfv(face, GL_AMBIENT, material.ambient);
    glMaterialfv(face, GL_DIFFUSE, material.diffuse);
}

void setMaterialHighlight(GLenum face, const Material& material) {
    glMaterialfv(face, GL_SPECULAR, material.specular);
    glMateriali(face, GL_SHININESS, material.shininess);
}

} // namespace recorded
