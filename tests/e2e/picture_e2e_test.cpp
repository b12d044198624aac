// Ctrl+S in the built programs: the saved file holds what the window shows, a second save in the
// same second makes a second file, and a write that fails leaves no file and a viewer that answers.
#include "support/png_reader.h"
#include "support/scratch_directory.h"
#include "support/x_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace {

// The programs start in a directory of the test's own, where their pictures go; `limits` are
// shell commands run before.
std::vector<std::string> inDirectory(const std::string& directory, const std::string& program,
                                     const std::string& limits = "true") {
    return {"-c", limits + " && cd \"$0\" && exec \"$1\"", directory, program};
}

std::vector<std::string> savedFiles(ViewerProcess& viewer) {
    std::vector<std::string> names;
    const std::string saved = "Imagen: ";
    for (const std::string& line : viewer.outputLines()) {
        if (line.rfind(saved, 0) == 0) {
            names.push_back(line.substr(saved.size()));
        }
    }
    return names;
}

struct Program {
    const char* path;
    const char* name;
};

void PrintTo(const Program& program, std::ostream* out) {
    *out << program.name;
}

class PictureEndToEnd : public ::testing::TestWithParam<Program> {};

} // namespace

TEST_P(PictureEndToEnd, CtrlSSavesTheWindowAsShownAndASecondSaveANewFile) {
    const ScratchDirectory directory;
    XSession x;
    ViewerProcess viewer("/bin/sh", inDirectory(directory.path(), GetParam().path));
    const Window window = x.waitForViewer();
    ASSERT_NE(window, 0u) << viewer.transcript();
    ASSERT_TRUE(viewer.waitForOutput("reshape: 480x360\n"));
    // The overlay's panel, lighter than the background, fills the top-left corner once it is drawn.
    auto overlayShown = [](const std::vector<unsigned char>& p) {
        return pixelOf(p, 480, 2, 2).r > BACKGROUND_RGB.r + 8;
    };
    ASSERT_TRUE(keyEchoes(x, viewer, "h", "\nAyuda\n"));
    x.waitForPicture(window, overlayShown);
    const std::vector<unsigned char> shown = x.waitForStillPicture(window);
    ASSERT_TRUE(overlayShown(shown));

    x.key("s", {"Control_L"});
    x.key("s", {"Control_L"});
    ASSERT_TRUE(keyEchoes(x, viewer, "j", "\nLuz fija en el espacio\n"));
    const std::vector<std::string> names = savedFiles(viewer);
    ASSERT_EQ(names.size(), 2u) << viewer.transcript();
    EXPECT_EQ(names[0].rfind(std::string(GetParam().name) + "-Teapot-", 0), 0u) << names[0];
    // In one second the second save takes a number; in the next one, a time of its own.
    const std::string stem = names[0].substr(0, names[0].size() - std::string(".png").size());
    if (names[1].rfind(stem, 0) == 0) {
        EXPECT_EQ(names[1], stem + "-2.png");
    } else {
        EXPECT_EQ(names[1].rfind(std::string(GetParam().name) + "-Teapot-", 0), 0u) << names[1];
    }

    const PngPicture saved = readPng(directory.path() + "/" + names[0]);
    ASSERT_TRUE(saved.read) << saved.error;
    EXPECT_TRUE(saved.opaqueRgb8);
    ASSERT_EQ(saved.width, 480);
    ASSERT_EQ(saved.height, 360);
    EXPECT_TRUE(samePicture(saved.rgb, shown, saved.width));
    EXPECT_TRUE(readPng(directory.path() + "/" + names[1]).read);
    std::vector<std::string> expected = names;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesIn(directory.path()), expected) << "no temporary file is left";

    x.key("Escape");
    EXPECT_EQ(viewer.waitForExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, PictureEndToEnd,
                         ::testing::Values(Program{VISTAL_PROGRAM, "vistal"},
                                           Program{VISTAL_COLORMAT_PROGRAM, "vistal_colormat"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file-size limit of one block stands in for a full disk; the limit's signal would end the
// program by default. Mesa's shader cache, written to files, is off so that only the picture
// meets the limit.
TEST(PictureFailureEndToEnd, AFullDiskLeavesNoFileAndTheViewerAnswers) {
    const ScratchDirectory directory;
    XSession x;
    ViewerProcess viewer("/bin/sh",
                         inDirectory(directory.path(), VISTAL_PROGRAM,
                                     "ulimit -f 1 && export MESA_SHADER_CACHE_DISABLE=true"));
    const Window window = x.waitForViewer();
    ASSERT_NE(window, 0u) << viewer.transcript();
    ASSERT_TRUE(viewer.waitForOutput("reshape: 480x360\n"));
    x.key("s", {"Control_L"});
    ASSERT_TRUE(viewer.waitForOutput("\nImagen no guardada: File too large\n"));
    EXPECT_EQ(filesIn(directory.path()), std::vector<std::string>{});
    ASSERT_TRUE(keyEchoes(x, viewer, "c", "\nBezierSurface\n"));
    x.key("Escape");
    EXPECT_EQ(viewer.waitForExit(), 0);
    EXPECT_EQ(viewer.errors(), "");
}
