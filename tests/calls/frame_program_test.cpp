// The frame written out as a C program: compiled as a student would compile it, with every warning
// on and none given, and run on the same X server beside the viewer, it draws the viewer's picture
// pixel for pixel. Every catalogue entry in the start state and every state in the entries it
// shows best in; built once per edition.
#include "calls/frame_cases.h"
#include "support/gl_session.h"
#include "support/x_session.h"

#include "core/gl_settings.h"
#include "core/switches.h"
#include "core/viewer_state.h"
#include "frame/frame.h"
#include "picture/save_frame_program.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// The compiler's words, empty when it said nothing.
struct Compiled {
    int status;
    std::string said;
};

Compiled compile(const std::string& source, const std::string& program) {
    const std::string log = program + ".log";
    const std::string command = "cc -std=c99 -Wall -Wextra -pedantic -o " + program + " " + source +
                                " -lglut -lGLU -lGL -lm >" + log + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream said(log);
    std::ostringstream text;
    text << said.rdbuf();
    return {status, text.str()};
}

std::string scratchDirectory() {
    char name[] = "/tmp/vistal-frame-program-XXXXXX";
    return mkdtemp(name) != nullptr ? name : "";
}

// The snapshot's rows (top first) turned to GL's order, bottom first.
Image fromSnapshot(const std::vector<unsigned char>& rows, int width, int height) {
    Image image{width, height, std::vector<unsigned char>(rows.size())};
    const size_t row = size_t(width) * 3;
    for (int y = 0; y < height; ++y) {
        std::copy_n(rows.begin() + std::ptrdiff_t(size_t(height - 1 - y) * row), row,
                    image.rgb.begin() + std::ptrdiff_t(size_t(y) * row));
    }
    return image;
}

// Outside the scissor rectangle the viewer's window holds the picture of an earlier frame, which
// the program does not draw: only the rectangle is compared there.
Image insideRectangle(const Image& image) {
    const ScissorBox box = scissorBox(image.width, image.height);
    Image inside{box.width, box.height, {}};
    for (int y = box.y; y < box.y + box.height; ++y) {
        const auto row = image.rgb.begin() +
                         std::ptrdiff_t((size_t(y) * size_t(image.width) + size_t(box.x)) * 3);
        inside.rgb.insert(inside.rgb.end(), row, row + std::ptrdiff_t(box.width * 3));
    }
    return inside;
}

class FrameProgram : public ViewerTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameProgram, CompilesWithoutAWarningAndDrawsTheViewersPicture) {
    selectObject(GetParam().object.c_str());
    GetParam().state->setUp();
    recordShownFrames();
    ASSERT_TRUE(renderRecordedFrame());
    Image expected = lastShownFrame();
    const std::string directory = scratchDirectory();
    ASSERT_FALSE(directory.empty());
    const std::string source = directory + "/frame.c";
    std::ofstream(source) << programOfTheFrame();

    const Compiled compiled = compile(source, directory + "/frame");
    ASSERT_EQ(compiled.status, 0) << compiled.said;
    EXPECT_EQ(compiled.said, "") << "the compiler warned";

    XSession x;
    const Window own = x.waitForWindow(VIEWER_TITLE);
    ASSERT_NE(own, 0u);
    ViewerProcess program(directory + "/frame");
    const Window window = x.waitForWindow(VIEWER_TITLE, 5000, own);
    ASSERT_NE(window, 0u) << program.transcript();
    const XSession::Geometry size = x.geometry(window);
    ASSERT_EQ(size.width, expected.width);
    ASSERT_EQ(size.height, expected.height);
    const bool scissored = GetParam().state->scissored;
    if (scissored) {
        expected = insideRectangle(expected);
    }
    // The program draws its one frame when its window is first shown: the picture that comes is
    // the one compared.
    const auto shown = [&](const std::vector<unsigned char>& rows) {
        const Image picture = fromSnapshot(rows, size.width, size.height);
        return scissored ? insideRectangle(picture) : picture;
    };
    const std::vector<unsigned char> drawn = x.waitForPicture(
        window, [&](const std::vector<unsigned char>& rows) { return shown(rows) == expected; });
    EXPECT_TRUE(sameImage(shown(drawn), expected)) << programOfTheFrame();
    for (const char* file : {"/frame.c", "/frame", "/frame.log"}) {
        std::remove((directory + file).c_str());
    }
    rmdir(directory.c_str());
}

INSTANTIATE_TEST_SUITE_P(EveryEntryAndEveryState, FrameProgram,
                         ::testing::ValuesIn(everyEntryAndEveryState()),
                         [](const auto& info) { return caseName(info.param); });

} // namespace
