// The window of the web build: the page's canvas, with Mesa's own GL (OSMesa on softpipe, the
// renderer Linux uses without a graphics card) drawing into a buffer in memory, which each swap
// puts on the canvas. Emscripten's GLUT does the rest (web_page.js adds what it lacks).

#include "platform/web_page.h"

#include <GL/freeglut.h>
#include <GL/osmesa.h>
#include <emscripten.h>
#include <vector>

namespace {

struct ContextAttribute {
    int name;
    int value;
};

// As the X server's visuals give softpipe on Linux: RGBA (GLUT_ALPHA), a 32-bit depth buffer, so
// that the polygon offset of the line overlay moves the same depths, no stencil or accumulation
// buffers; the compatibility profile, for GL 1's calls.
const ContextAttribute CONTEXT_ATTRIBUTES[] = {
    {OSMESA_FORMAT, OSMESA_RGBA},
    {OSMESA_DEPTH_BITS, 32},
    {OSMESA_STENCIL_BITS, 0},
    {OSMESA_ACCUM_BITS, 0},
    {OSMESA_PROFILE, OSMESA_COMPAT_PROFILE},
};

// OSMesa's list: names and values in turn, ended by 0.
std::vector<int> contextAttributeList() {
    std::vector<int> list;
    for (const ContextAttribute& attribute : CONTEXT_ATTRIBUTES) {
        list.push_back(attribute.name);
        list.push_back(attribute.value);
    }
    list.push_back(0);
    return list;
}

OSMesaContext context = nullptr;
std::vector<unsigned char> frame; // RGBA, the top row first, as the canvas takes it
int frameWidth = 0;
int frameHeight = 0;

} // namespace

extern "C" {

// The page calls it whenever the canvas takes a new size, before the reshape callback.
EMSCRIPTEN_KEEPALIVE void resizeFrameBuffer(int width, int height) {
    frameWidth = width;
    frameHeight = height;
    frame.assign(size_t(width) * size_t(height) * 4, 0);
    OSMesaMakeCurrent(context, frame.data(), GL_UNSIGNED_BYTE, width, height);
    OSMesaPixelStore(OSMESA_Y_UP, 0);
}

// One window, the canvas. OSMesa's buffer is a single one; the canvas, shown only at a swap,
// serves as the front buffer.
int glutCreateWindow(const char*) {
    context = OSMesaCreateContextAttribs(contextAttributeList().data(), nullptr);
    int width = 0;
    int height = 0;
    setUpCanvas(&width, &height);
    resizeFrameBuffer(width, height);
    return 1;
}

// glFinish copies the rendering into the buffer, which then goes on the canvas.
void glutSwapBuffers() {
    glFinish();
    showFrame(frame.data(), frameWidth, frameHeight);
}
}
