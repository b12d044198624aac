#include "frame/scissor_backdrop.h"

#include "core/viewer_state.h"

#include <GL/gl.h>
#include <vector>

namespace {

// RGB rows from the bottom, as glReadPixels gives them and glDrawPixels takes them.
struct Backdrop {
    int width = 0;
    int height = 0;
    std::vector<GLubyte> rgb;
};

Backdrop backdrop;

} // namespace

bool backdropFitsWindow() {
    return !backdrop.rgb.empty() && backdrop.width == viewer.windowWidth &&
           backdrop.height == viewer.windowHeight;
}

void keepBackdrop(const std::function<void()>& drawFrame) {
    glPushAttrib(GL_SCISSOR_BIT | GL_PIXEL_MODE_BIT);
    glDisable(GL_SCISSOR_TEST);
    drawFrame();
    backdrop.width = viewer.windowWidth;
    backdrop.height = viewer.windowHeight;
    backdrop.rgb.resize(size_t(backdrop.width) * size_t(backdrop.height) * 3);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, backdrop.width, backdrop.height, GL_RGB, GL_UNSIGNED_BYTE,
                 backdrop.rgb.data());
    glPopClientAttrib();
    glPopAttrib();
}

// The raster position is set under identity matrices, at the window's bottom-left corner. Pixels
// drawn pass the per-fragment operations like any others: with those that could change them off,
// and no depth test, they are written as they are and the depth buffer is left alone.
void showBackdrop() {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TRANSFORM_BIT | GL_COLOR_BUFFER_BIT);
    for (GLenum capability : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_BLEND, GL_LIGHTING, GL_TEXTURE_2D,
                              GL_ALPHA_TEST, GL_FOG, GL_DITHER}) {
        glDisable(capability);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glRasterPos2f(-1.0f, -1.0f);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDrawPixels(backdrop.width, backdrop.height, GL_RGB, GL_UNSIGNED_BYTE, backdrop.rgb.data());
    glPopClientAttrib();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
}

void releaseBackdrop() {
    backdrop = Backdrop{};
}
