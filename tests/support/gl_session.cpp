#include "support/gl_session.h"

#include "core/camera.h"
#include "core/frame_loop.h"
#include "core/startup.h"
#include "core/viewer_state.h"
#include "input/mouse.h"
#include "objects/catalogue.h"

#include <GL/freeglut.h>
#include <chrono>
#include <iostream>
#include <thread>

namespace {

std::vector<std::string> startupLines;

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

int (*const defaultClock)() = readClockMs;
bool (*const defaultWait)(int) = waitForInputUs;

void restoreWindowSize() {
    if (glutGet(GLUT_WINDOW_WIDTH) != 480 || glutGet(GLUT_WINDOW_HEIGHT) != 360) {
        glutReshapeWindow(480, 360);
        for (int i = 0;
             i < 200 && (glutGet(GLUT_WINDOW_WIDTH) != 480 || glutGet(GLUT_WINDOW_HEIGHT) != 360);
             ++i) {
            pumpEvents(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    pumpEvents();
}

} // namespace

const std::vector<std::string>& startupConsoleLines() {
    return startupLines;
}

ConsoleCapture::ConsoleCapture()
    : savedOut_(std::cout.rdbuf(out_.rdbuf())), savedErr_(std::cerr.rdbuf(err_.rdbuf())) {}

ConsoleCapture::~ConsoleCapture() {
    std::cout.rdbuf(savedOut_);
    std::cerr.rdbuf(savedErr_);
}

std::vector<std::string> ConsoleCapture::lines() const {
    return splitLines(out_.str());
}

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb readPixel(int x, int y, GLenum buffer) {
    unsigned char p[3] = {0, 0, 0};
    glReadBuffer(buffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2]};
}

std::vector<unsigned char> readImage(GLenum buffer) {
    const int w = viewer.windowWidth;
    const int h = viewer.windowHeight;
    std::vector<unsigned char> pixels(size_t(w) * h * 3);
    glReadBuffer(buffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

int countNonBackground(int x0, int y0, int width, int height, GLenum buffer) {
    std::vector<unsigned char> pixels(size_t(width) * height * 3);
    glReadBuffer(buffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x0, y0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    int count = 0;
    for (size_t i = 0; i < pixels.size(); i += 3) {
        const bool background = std::abs(pixels[i] - BACKGROUND.r) <= 2 &&
                                std::abs(pixels[i + 1] - BACKGROUND.g) <= 2 &&
                                std::abs(pixels[i + 2] - BACKGROUND.b) <= 2;
        count += background ? 0 : 1;
    }
    return count;
}

void drawSelectedObject() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    showObject(0);
}

::testing::AssertionResult colorNear(const Rgb& actual, const Rgb& expected, int tolerance) {
    if (std::abs(actual.r - expected.r) <= tolerance &&
        std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "colour " << actual << " is not within " << tolerance << " of " << expected;
}

GLint glInt(GLenum pname) {
    GLint value = 0;
    glGetIntegerv(pname, &value);
    return value;
}

std::vector<GLfloat> glFloats(GLenum pname, int count) {
    std::vector<GLfloat> values(16, 0.0f);
    glGetFloatv(pname, values.data());
    values.resize(count);
    return values;
}

void pumpEvents(int rounds) {
    for (int i = 0; i < rounds; ++i) {
        glutMainLoopEvent();
    }
}

void ViewerTest::SetUp() {
    while (glGetError() != GL_NO_ERROR) {
    }
    viewer = ViewerState();
    readClockMs = defaultClock;
    waitForInputUs = defaultWait;
    resetFrameLoop();
    resetDragMode();
    glutSpy = GlutSpy();
    glutIdleFunc(nullptr);
    glutMotionFunc(nullptr);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_COLOR_MATERIAL);
    setOpenGlDefaults();
    {
        ConsoleCapture quiet;
        restoreWindowSize();
        glViewport(0, 0, 480, 360);
        applyView();
    }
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
        for (int i = 0; i < 400; ++i) {
            pumpEvents(1);
            const auto lines = capture.lines();
            if (!lines.empty() && lines.back().rfind("reshape: ", 0) == 0) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        pumpEvents();
        startupLines = capture.lines();
    }
    return RUN_ALL_TESTS();
}
