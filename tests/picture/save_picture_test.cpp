// Ctrl+S and Ctrl+E in the running viewer: the frame it draws, or the frame's program, written
// under the program's, the object's and the time's name, and the console's word on it, saved or
// not.
#include "support/gl_session.h"
#include "support/png_reader.h"
#include "support/scratch_directory.h"

#include "app/window_events.h"
#include "core/viewer_state.h"
#include "input/keyboard.h"
#include "picture/save_frame_program.h"

#include <array>
#include <ctime>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

using Lines = std::vector<std::string>;

constexpr unsigned char CTRL_S = 19;
constexpr unsigned char CTRL_E = 5;
constexpr int MOVING_PLANE = 12; // its name holds a space

// The first frame swapped after a capture is armed, read from the back buffer at its swap.
Image swappedFrame;
bool frameCaptured = false;
void captureFirstSwap() {
    if (!frameCaptured) {
        swappedFrame = readScreen(GL_BACK);
        frameCaptured = true;
    }
}

std::string localStamp(std::time_t when) {
    std::tm local = {};
    localtime_r(&when, &local);
    std::array<char, 16> text = {};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

// Pixels of a PNG (rows from the top) against a GL image (rows from the bottom).
::testing::AssertionResult showsTheImage(const PngPicture& png, const Image& image) {
    if (png.width != image.width || png.height != image.height) {
        return ::testing::AssertionFailure() << png.width << "x" << png.height << " against "
                                             << image.width << "x" << image.height;
    }
    Image flipped = image;
    const size_t row = size_t(image.width) * 3;
    for (int y = 0; y < image.height; ++y) {
        std::copy_n(png.rgb.begin() + ptrdiff_t(row) * (image.height - 1 - y), row,
                    flipped.rgb.begin() + ptrdiff_t(row) * y);
    }
    return sameImage(flipped, image);
}

} // namespace

using SavePicture = ViewerTest;

TEST_F(SavePicture, CtrlSWritesTheFrameAsShownOverlayIncludedUnderProgramObjectAndTime) {
    const ScratchDirectory directory;
    viewer.currentObject = MOVING_PLANE;
    viewer.showOverlay = true;
    frameCaptured = false;
    glutSpy.beforeSwap = captureFirstSwap;
    const std::time_t before = std::time(nullptr);
    Lines lines;
    {
        const ConsoleCapture console;
        onKey(CTRL_S, 0, 0);
        lines = console.lines();
    }
    const std::time_t after = std::time(nullptr);
    ASSERT_TRUE(frameCaptured);

    ASSERT_EQ(lines.size(), 1u);
    const std::string prefix = "Imagen: vistal-Plano_Movil-";
    ASSERT_EQ(lines[0].rfind(prefix, 0), 0u) << lines[0];
    const std::string fileName = lines[0].substr(sizeof "Imagen: " - 1);
    EXPECT_TRUE(fileName == "vistal-Plano_Movil-" + localStamp(before) + ".png" ||
                fileName == "vistal-Plano_Movil-" + localStamp(after) + ".png")
        << fileName;
    EXPECT_EQ(directory.files(), Lines{fileName});

    const PngPicture png = readPng(fileName);
    ASSERT_TRUE(png.read) << png.error;
    EXPECT_TRUE(png.opaqueRgb8);
    EXPECT_TRUE(showsTheImage(png, swappedFrame));
    // The overlay's panel is in the picture: without it the corner is background.
    EXPECT_FALSE(isBackground(swappedFrame.at(4, 355)));
}

// The program is the frame the key drew, named as the pictures are, and said even with reports
// off.
TEST_F(SavePicture, CtrlEWritesTheFramesProgramUnderProgramObjectAndTime) {
    const ScratchDirectory directory;
    viewer.currentObject = MOVING_PLANE;
    viewer.infoOutput = false;
    const std::time_t before = std::time(nullptr);
    Lines lines;
    {
        const ConsoleCapture console;
        onKey(CTRL_E, 0, 0);
        lines = console.lines();
    }
    const std::time_t after = std::time(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    const std::string fileName = lines[0].substr(sizeof "Programa: " - 1);
    EXPECT_TRUE(lines[0] == "Programa: vistal-Plano_Movil-" + localStamp(before) + ".c" ||
                lines[0] == "Programa: vistal-Plano_Movil-" + localStamp(after) + ".c")
        << lines[0];
    EXPECT_EQ(directory.files(), Lines{fileName});
    std::ifstream file(fileName);
    std::ostringstream written;
    written << file.rdbuf();
    EXPECT_EQ(written.str(), programOfTheFrame());
    EXPECT_NE(written.str().find("glutCreateWindow(\"Objetos en Glut\")"), std::string::npos);
}

// Both keys write a file the same way: what keeps them from it is said with their own word.
struct SavingKey {
    unsigned char key;
    const char* notSaved;
};

void PrintTo(const SavingKey& key, std::ostream* out) {
    *out << (key.key == CTRL_S ? "CtrlS" : "CtrlE");
}

class SavingKeys : public ViewerTest, public ::testing::WithParamInterface<SavingKey> {};

TEST_P(SavingKeys, AWindowWithoutAreaSavesNothingAndSaysSoEvenWithReportsOff) {
    const ScratchDirectory directory;
    const ConsoleCapture console;
    onReshape(480, 0);
    viewer.infoOutput = false;
    onKey(GetParam().key, 0, 0);
    EXPECT_EQ(
        console.lines(),
        (Lines{"reshape: 480x0", GetParam().notSaved + std::string("la ventana no tiene area")}));
    EXPECT_EQ(directory.files(), Lines{});
}

TEST_P(SavingKeys, AnUnwritableDirectoryGetsTheReasonNoFileAndTheViewerCarriesOn) {
    const ScratchDirectory directory;
    chmod(".", 0555);
    viewer.showLines = true;
    viewer.spinAngle = 30.0f;
    const ConsoleCapture console;
    {
        const WithoutRootPrivilege asAUser;
        onKey(GetParam().key, 0, 0);
    }
    EXPECT_EQ(console.lines(), Lines{GetParam().notSaved + std::string("Permission denied")});
    EXPECT_EQ(directory.files(), Lines{});
    EXPECT_TRUE(viewer.showLines);
    EXPECT_EQ(viewer.spinAngle, 30.0f);
    EXPECT_EQ(viewer.currentObject, 0);
    onKey('c', 0, 0);
    EXPECT_EQ(console.lines().back(), "BezierSurface");
}

INSTANTIATE_TEST_SUITE_P(BothKeys, SavingKeys,
                         ::testing::Values(SavingKey{CTRL_S, "Imagen no guardada: "},
                                           SavingKey{CTRL_E, "Programa no guardado: "}),
                         [](const auto& info) {
                             return info.param.key == CTRL_S ? "CtrlS" : "CtrlE";
                         });
