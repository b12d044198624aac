// In-process tests: one real freeglut window on the test X server, created once per process by
// the test main, and the viewer's callbacks called directly against the real GL.
#pragma once

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <sstream>
#include <string>
#include <vector>

// Console lines printed while the window was created (the capability report, the first reshape).
const std::vector<std::string>& startupConsoleLines();

// Standard output and standard error collected while an instance lives.
class ConsoleCapture {
  public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::vector<std::string> lines() const;
    std::string errors() const { return err_.str(); }

  private:
    std::ostringstream out_;
    std::ostringstream err_;
    std::streambuf* savedOut_;
    std::streambuf* savedErr_;
};

struct Rgb {
    int r, g, b;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c);

// GL window coordinates: (0, 0) is the bottom-left pixel.
Rgb readPixel(int x, int y, GLenum buffer = GL_BACK);

// The whole colour buffer as rows from the bottom, RGB bytes.
std::vector<unsigned char> readImage(GLenum buffer = GL_BACK);

// Clears and draws the selected object into the back buffer, as renderFrame does, without swapping,
// so that its pixels can be read.
void drawSelectedObject();

// Pixel colour within a tolerance per channel.
::testing::AssertionResult colorNear(const Rgb& actual, const Rgb& expected, int tolerance = 8);

// The background colour of the viewer, (0.9, 0.9, 0.9).
constexpr Rgb BACKGROUND = {230, 230, 230};

// Number of pixels in a rectangle (GL coordinates) that differ from the background.
int countNonBackground(int x0, int y0, int width, int height, GLenum buffer = GL_BACK);

GLint glInt(GLenum pname);
std::vector<GLfloat> glFloats(GLenum pname, int count);

// What the viewer registered with GLUT and asked of it, as seen by the linker-level spy.
struct GlutSpy {
    void (*idle)() = nullptr;
    void (*motion)(int, int) = nullptr;
    int redisplays = 0;
    int swaps = 0;
    int modifiers = 0;              // what glutGetModifiers answers in-process
    void (*beforeSwap)() = nullptr; // called with the frame complete in the back buffer
};
extern GlutSpy glutSpy;

// The menu entries added at start-up, in order: label and value.
struct MenuEntryAdded {
    std::string label;
    int value;
};
const std::vector<MenuEntryAdded>& menuEntriesAdded();

// Resets the viewer state, the GL start-up state and the window to 480 x 360 before each test and
// fails a test that leaves a GL error in the queue.
class ViewerTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// Lets freeglut handle pending window events (reshapes, exposes).
void pumpEvents(int rounds = 5);
