/*
 * Drives one real viewer window from inside the test binary and reads back what it draws. main
 * opens the window before the tests run and keeps what the console said meanwhile; the fixture
 * then returns viewer state, window size, spy and GL error queue to a known start for each test.
 * Tests call the viewer's handlers directly or resize the real window, whose events have to be
 * pumped by hand, since main hands control to the tests and not to GLUT's loop. Pixels come back
 * three bytes each, rows from the bottom, and are compared within a tolerance per channel.
 */
#include "support/gl_session.h"

#include "support/poll_until.h"

#include "app/startup.h"
#include "app/window_events.h"
#include "calls/call_record.h"
#include "core/camera.h"
#include "core/edition.h"
#include "core/gl_settings.h"
#include "core/viewer_state.h"
#include "frame/frame.h"
#include "frame/pacing.h"
#include "frame/scissor_backdrop.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "objects/catalogue.h"
#include "objects/objects.h"
#include "overlays/overlays.h"

#include <GL/freeglut.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <iostream>
#include <thread>

namespace {

std::vector<std::string> startupLines;

// A newline ends a line and starts none: "a\n\nb\n" gives "a", "" and "b", and an empty text gives
// no lines.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// How long the X server and GLUT may take to bring a window's events; they come in milliseconds.
constexpr int WINDOW_EVENT_TIMEOUT_MS = 2000;

// One step of a poll: the sleep leaves the X server time to answer and keeps the poll from
// spinning.
void handleWindowEvents() {
    pumpEvents(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

} // namespace

// GLUT's size and the viewer's own must both match before this returns early. A timeout is not
// reported here: resizeWindowAndBuffers asserts the size afterwards.
void resizeWindow(int width, int height) {
    const auto resized = [&] {
        return glutGet(GLUT_WINDOW_WIDTH) == width && glutGet(GLUT_WINDOW_HEIGHT) == height &&
               viewer.windowWidth == width && viewer.windowHeight == height;
    };
    if (!resized()) {
        glutReshapeWindow(width, height);
        pollUntil(resized, WINDOW_EVENT_TIMEOUT_MS, handleWindowEvents);
    }
    pumpEvents();
}

// GLUT's own swap, which the spy (glut_spy.cpp) wraps.
extern "C" void __real_glutSwapBuffers();

namespace {

// Whether the GL draws into buffers of this size: its top-right pixel is read, and nothing past
// it, since GL reads only what lies inside its buffers and leaves the bytes for the rest as they
// were.
bool buffersHaveSize(int width, int height) {
    constexpr GLubyte UNREAD = 7; // no pixel of the viewer's background or objects is (7, 7, 7)
    std::array<GLubyte, 2 * 2 * 3> corner; // rows from the bottom, two pixels each
    corner.fill(UNREAD);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // A row is 6 bytes: under GL's default alignment of 4 the second would start at byte 8 and end
    // at 14, past the array's 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(width - 1, height - 1, 2, 2, GL_RGB, GL_UNSIGNED_BYTE, corner.data());
    glPopClientAttrib();
    const auto read = [&](int pixel) {
        return std::any_of(corner.begin() + 3 * pixel, corner.begin() + 3 * pixel + 3,
                           [](GLubyte byte) { return byte != UNREAD; });
    };
    // For 480 x 360 the four pixels are (479, 359), (480, 359), (479, 360) and (480, 360): only
    // the first lies inside. Smaller buffers leave it unread, larger ones fill one of the others.
    return read(0) && !read(1) && !read(2) && !read(3);
}

} // namespace

// A failed ASSERT or FAIL returns from this function alone; the calling test goes on unless it
// checks for the failure itself.
void resizeWindowAndBuffers(int width, int height) {
    {
        ConsoleCapture quiet;
        resizeWindow(width, height);
    }
    ASSERT_EQ(viewer.windowWidth, width);
    ASSERT_EQ(viewer.windowHeight, height);
    // Mesa's software rasterisers look at the window's size again after a swap. GLUT swaps only
    // in a frame, and draws none while another window covers this one (other tests' windows on
    // the shared X server), and a window that shrinks gets no frame of its own: this swaps itself,
    // past the spy, as no frame of the viewer's.
    const auto drawnAtTheSize = [&] {
        // Drawn anew for each look, because a swap leaves the back buffer's contents undefined.
        drawSelectedObject();
        return buffersHaveSize(width, height);
    };
    const auto swapped = [] {
        __real_glutSwapBuffers();
        handleWindowEvents();
    };
    if (!pollUntil(drawnAtTheSize, WINDOW_EVENT_TIMEOUT_MS, swapped)) {
        FAIL() << "the window's buffers never took the size " << width << "x" << height;
    }
}

const std::vector<std::string>& startupConsoleLines() {
    return startupLines;
}

// out_ and err_ have to be constructed before the saved pointers, whose initialisers use their
// buffers; the order of declaration in the class decides that. Only the C++ streams are caught,
// not printf.
ConsoleCapture::ConsoleCapture()
    : savedOut_(std::cout.rdbuf(out_.rdbuf())), savedErr_(std::cerr.rdbuf(err_.rdbuf())) {}

// Captures nest, as pressKey's does within a test's own, and each gives back the buffers it found.
// They must therefore end in reverse order, or a stream is left with a destroyed buffer.
ConsoleCapture::~ConsoleCapture() {
    std::cout.rdbuf(savedOut_);
    std::cerr.rdbuf(savedErr_);
}

// Standard output alone, and all of it since the capture began: reading takes nothing away, so a
// later call repeats the earlier lines.
std::vector<std::string> ConsoleCapture::lines() const {
    return splitLines(out_.str());
}

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A pixel outside the buffers reads as black, since GL writes nothing for it. The read buffer and
// the alignment stay as set here.
Rgb readPixel(int x, int y, GLenum buffer) {
    unsigned char p[3] = {0, 0, 0};
    glReadBuffer(buffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2]};
}

// The size is the viewer's, not asked of GL. Alignment 1 keeps rows unpadded, as Image::at
// expects: at width 481 a row is 1443 bytes, which the default would pad to 1444.
std::vector<unsigned char> readImage(GLenum buffer) {
    const int w = viewer.windowWidth;
    const int h = viewer.windowHeight;
    std::vector<unsigned char> pixels(size_t(w) * h * 3);
    glReadBuffer(buffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// In an image 480 wide, (4, 355) starts at byte (355 * 480 + 4) * 3 = 511212. Nothing checks the
// range.
Rgb Image::at(int x, int y) const {
    const unsigned char* p = &rgb[(size_t(y) * width + x) * 3];
    return {p[0], p[1], p[2]};
}

Image readScreen(GLenum buffer) {
    return {viewer.windowWidth, viewer.windowHeight, readImage(buffer)};
}

// The limit itself still counts as within: at tolerance 2, 230 matches 232 but not 233.
bool withinTolerance(const Rgb& a, const Rgb& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

::testing::AssertionResult sameImage(const Image& actual, const Image& expected, int tolerance) {
    // Sizes first: the loops below index both images by the actual one's size and could run past a
    // smaller one.
    if (actual.width != expected.width || actual.height != expected.height) {
        return ::testing::AssertionFailure()
               << "image of " << actual.width << " x " << actual.height << " where "
               << expected.width << " x " << expected.height << " was expected";
    }
    int differing = 0;
    // The box starts inside out, so that the first differing pixel sets all four sides.
    int left = actual.width, right = -1, bottom = actual.height, top = -1;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            if (withinTolerance(actual.at(x, y), expected.at(x, y), tolerance)) {
                continue;
            }
            if (differing++ == 0) {
                firstX = x;
                firstY = y;
            }
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    }
    if (differing == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << differing << " pixels differ by more than " << tolerance << ", within x " << left
           << ".." << right << " and y " << bottom << ".." << top
           << " (from the bottom); the first at (" << firstX << ", " << firstY << ") is "
           << actual.at(firstX, firstY) << " where " << expected.at(firstX, firstY)
           << " was expected";
}

int pixelsDiffering(const Image& a, const Image& b, int tolerance) {
    if (a.width != b.width || a.height != b.height) {
        // Images of different sizes count as wholly different, by the larger area: 480 x 360
        // against 240 x 180 gives 172800.
        return std::max(a.width * a.height, b.width * b.height);
    }
    int count = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            count += withinTolerance(a.at(x, y), b.at(x, y), tolerance) ? 0 : 1;
        }
    }
    return count;
}

namespace {

Image shownFrame;

void keepShownFrame() {
    shownFrame = readScreen();
}

} // namespace

// resetViewer puts a fresh spy in place, so a test that wants its frames kept calls this after the
// reset.
void recordShownFrames() {
    shownFrame = Image();
    glutSpy.beforeSwap = keepShownFrame;
}

const Image& lastShownFrame() {
    return shownFrame;
}

// Stands in for GLUT's display callback: however many redisplays were posted, one frame is drawn.
// The count is cleared first, so that a redisplay posted while drawing waits for the next call.
void displayIfPosted() {
    if (glutSpy.redisplays != 0) {
        glutSpy.redisplays = 0;
        renderFrame();
    }
}

bool isBackground(const Rgb& c) {
    return isBackgroundLevel(c.r, c.g, c.b);
}

int countNonBackground(int x0, int y0, int width, int height, GLenum buffer) {
    std::vector<unsigned char> pixels(size_t(width) * height * 3);
    glReadBuffer(buffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x0, y0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return countNonBackground(pixels);
}

Box drawnBox(const Image& image) {
    Box box{image.width, -1, image.height, -1};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!isBackground(image.at(x, y))) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.bottom = std::min(box.bottom, y);
                box.top = std::max(box.top, y);
            }
        }
    }
    // right is still -1 only if no pixel differed from the background; the inside-out box is then
    // not handed on. Otherwise all four sides are inclusive.
    return box.right < 0 ? Box{} : box;
}

// Asks for no swap, so the pixels are to be read from the back buffer.
void drawSelectedObject() {
    beginFrameCalls(false);
    clearFrame();
    drawCurrentObject();
    endFrameCalls();
}

::testing::AssertionResult colorNear(const Rgb& actual, const Rgb& expected, int tolerance) {
    if (withinTolerance(actual, expected, tolerance)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "colour " << actual << " is not within " << tolerance << " of " << expected;
}

// For a pname with a single value only: GL writes as many as the name has, and there is room for
// one.
GLint glInt(GLenum pname) {
    GLint value = 0;
    glGetIntegerv(pname, &value);
    return value;
}

std::vector<GLfloat> glFloats(GLenum pname, int count) {
    // GL writes all the values pname has, whatever count says, so there is room for a whole matrix
    // before the cut to count.
    std::vector<GLfloat> values(16, 0.0f);
    glGetFloatv(pname, values.data());
    values.resize(count);
    return values;
}

::testing::AssertionResult materialIs(GLenum face, GLenum pname,
                                      const std::vector<GLfloat>& expected) {
    // Room for a colour's four components, so expected may hold at most four; a single-valued
    // property such as the shininess takes one. GL answers for GL_FRONT or GL_BACK, not for both
    // at once.
    GLfloat actual[4] = {};
    glGetMaterialfv(face, pname, actual);
    for (size_t i = 0; i < expected.size(); ++i) {
        if (std::abs(actual[i] - expected[i]) > 1e-5f) {
            auto failure = ::testing::AssertionFailure();
            failure << "material 0x" << std::hex << pname << " of face 0x" << face << std::dec
                    << " is";
            for (size_t k = 0; k < expected.size(); ++k) {
                failure << ' ' << actual[k];
            }
            return failure << ", component " << i << " should be " << expected[i];
        }
    }
    return ::testing::AssertionSuccess();
}

void pressKey(unsigned char key) {
    ConsoleCapture quiet;
    onKey(key, 0, 0);
}

void pressKeys(const std::string& keys) {
    for (const char key : keys) {
        pressKey(static_cast<unsigned char>(key));
    }
}

void quietReshape(int width, int height) {
    ConsoleCapture quiet;
    onReshape(width, height);
}

// GLUT reports a notch as a button pressed and released in one place, here a point inside the 480
// x 360 window.
void wheelNotch(int button) {
    onMouse(button, GLUT_DOWN, 200, 150);
    onMouse(button, GLUT_UP, 200, 150);
}

// An object's place depends on the edition: "Cono" is 8 in the catalogue with the disk and 7 in
// the one without. An unknown name gives -1.
int catalogueIndex(const char* name) {
    for (int i = 0; i < EDITION.objectCount; ++i) {
        if (std::strcmp(EDITION.catalogue[i].name, name) == 0) {
            return i;
        }
    }
    return -1;
}

void selectObject(const char* name) {
    const int index = catalogueIndex(name);
    ASSERT_GE(index, 0) << "no catalogue entry " << name;
    viewer.currentObject = index;
}

double projectionScaleX() {
    // GL stores matrices by columns; element 0 is the x scale in either order.
    return glFloats(GL_PROJECTION_MATRIX, 16)[0];
}

void pumpEvents(int rounds) {
    for (int i = 0; i < rounds; ++i) {
        glutMainLoopEvent();
    }
}

void ViewerTest::SetUp() {
    resetViewer();
}

void resetViewer() {
    // Each glGetError takes one error away. Leftovers must go first, or the assertion at the end
    // would blame this reset for them.
    while (glGetError() != GL_NO_ERROR) {
    }
    // What a test may have enabled that no setting of the viewer's own clears.
    glDisable(GL_COLOR_MATERIAL);
    resetToStart();
    {
        ConsoleCapture quiet;
        resizeWindow(480, 360);
        // resizeWindow requests nothing when the size already matches, so a viewport or view
        // changed by a test is put back here.
        glViewport(0, 0, 480, 360);
        applyView();
    }
    // Replaced after the resize, so that nothing the resize set off is counted against the test.
    glutSpy = GlutSpy();
    ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

void ViewerTest::TearDown() {
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "a GL error was left in the queue";
    while (glGetError() != GL_NO_ERROR) {
    }
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    glutInit(&argc, argv);
    {
        ConsoleCapture capture;
        initViewer();
        // The first reshape arrives once the window is mapped.
        const auto reshaped = [&] {
            const auto lines = capture.lines();
            return !lines.empty() && lines.back().rfind("reshape: ", 0) == 0;
        };
        pollUntil(reshaped, WINDOW_EVENT_TIMEOUT_MS, handleWindowEvents);
        pumpEvents();
        // Copied after the last pump, so that lines printed by late events are kept too, and while
        // the capture still exists.
        startupLines = capture.lines();
    }
    return RUN_ALL_TESTS();
}
