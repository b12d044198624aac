// In-process tests: one real freeglut window on the test X server, created once per process by
// the test main, and the viewer's callbacks called directly against the real GL.
#pragma once

#include "support/background.h"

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

// The colour buffer after a draw; (0, 0) is the bottom-left pixel.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    Rgb at(int x, int y) const;
    bool operator==(const Image&) const = default;
};
Image readScreen(GLenum buffer = GL_BACK);

// Every pixel within `tolerance` per channel; a failure says how many pixels differ, the box they
// lie in and the first of them with both colours.
::testing::AssertionResult sameImage(const Image& actual, const Image& expected, int tolerance = 0);
// Pixels with a channel that differs by more than `tolerance`; every pixel when the sizes differ.
int pixelsDiffering(const Image& a, const Image& b, int tolerance = 0);

// The frame last swapped to the window, read from the back buffer right before its swap: reading
// the front buffer in-process does not give the window's picture on this stack. Recording starts
// with the call and lasts for the test.
void recordShownFrames();
const Image& lastShownFrame();
// Runs the display callback if a redisplay was posted since the last call, as GLUT does once the
// current callback returns (GLUT itself skips it while another window covers this one).
void displayIfPosted();

// Clears and draws the selected object into the back buffer, as renderFrame does, without swapping,
// so that its pixels can be read.
void drawSelectedObject();

// Pixel colour within a tolerance per channel: as a plain answer for loops over many pixels, and
// as an assertion that shows both colours.
bool withinTolerance(const Rgb& a, const Rgb& b, int tolerance);
::testing::AssertionResult colorNear(const Rgb& actual, const Rgb& expected, int tolerance = 8);

// The background colour of the viewer, (0.9, 0.9, 0.9), and whether a pixel shows it.
constexpr Rgb BACKGROUND = {BACKGROUND_LEVEL, BACKGROUND_LEVEL, BACKGROUND_LEVEL};
bool isBackground(const Rgb& c);

// Number of pixels in a rectangle (GL coordinates) that differ from the background.
int countNonBackground(int x0, int y0, int width, int height, GLenum buffer = GL_BACK);

// The smallest rectangle holding every pixel that is not background; empty (width and height 0)
// when there is none.
struct Box {
    int left = 0, right = -1, bottom = 0, top = -1;
    int width() const { return right - left + 1; }
    int height() const { return top - bottom + 1; }
};
Box drawnBox(const Image& image);

GLint glInt(GLenum pname);
std::vector<GLfloat> glFloats(GLenum pname, int count);

// One material parameter of one face, as many components as expected, each within 1e-5.
::testing::AssertionResult materialIs(GLenum face, GLenum pname,
                                      const std::vector<GLfloat>& expected);

// What the viewer registered with GLUT and asked of it, as seen by the linker-level spy.
struct GlutSpy {
    void (*idle)() = nullptr;
    void (*motion)(int, int) = nullptr;
    int redisplays = 0;
    int swaps = 0;
    int modifiers = 0;                  // what glutGetModifiers answers in-process
    void (*beforeSwap)() = nullptr;     // called with the frame complete in the back buffer
    void (*afterRedisplay)() = nullptr; // called once a redisplay has been posted
    // GL state at the last swap: what the frame just drawn was drawn with.
    bool scissorAtSwap = false;
    std::vector<GLint> viewportAtSwap;
};
extern GlutSpy glutSpy;

// The menu entries added at start-up, in order: label and value.
struct MenuEntryAdded {
    std::string label;
    int value;
};
const std::vector<MenuEntryAdded>& menuEntriesAdded();

// The viewer state, the GL start-up state and the window (480 x 360) as at start-up, the spy's
// counts at zero.
void resetViewer();

// Resets the viewer before each test and fails a test that leaves a GL error in the queue.
class ViewerTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// Keys pressed in the viewer and reshapes as GLUT would call them, their reports kept off the test
// output.
void pressKey(unsigned char key);
void pressKeys(const std::string& keys);
void quietReshape(int width, int height);

// A wheel notch as freeglut reports it without a wheel callback: a press and a release of
// button 3 (up, away from the user) or 4 (down).
constexpr int WHEEL_UP = 3;
constexpr int WHEEL_DOWN = 4;
void wheelNotch(int button);

// Selects the catalogue entry with this display name, so that tests hold whatever else the
// catalogue holds around it.
void selectObject(const char* name);
int catalogueIndex(const char* name); // -1 when the edition has no such entry

// The projection's horizontal scale, which the zoom multiplies.
double projectionScaleX();

// Lets freeglut handle pending window events (reshapes, exposes).
void pumpEvents(int rounds = 5);

// Resizes the real window and waits until the viewer's reshape callback has seen the new size.
void resizeWindow(int width, int height);
// The same, quietly, and then waits for the drawable too: the pictures of a window larger than the
// start's need its buffers at the new size, not only the viewer's idea of it.
void resizeWindowAndBuffers(int width, int height);
