// Writing a PNG file: the pixels, rows and colours as given, on the disk whole before it has its
// name, a numbered name where one is taken, whether or not the file system can refuse a rename
// that would replace, and a failed write that leaves no file behind, holds none open and ends
// nothing.
#include "picture/file_call_spy.h"
#include "picture/png_file.h"
#include "support/png_reader.h"
#include "support/scratch_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using Names = std::vector<std::string>;

// 3 x 2 pixels, rows from the bottom; no two bytes alike, so that a swapped row, a swapped channel
// or a wrong stride shows.
const std::vector<unsigned char> BOTTOM_ROW_FIRST = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  // bottom row
    10, 11, 12, 13, 14, 15, 16, 17, 18, // top row
};
const std::vector<unsigned char> TOP_ROW_FIRST = {
    10, 11, 12, 13, 14, 15, 16, 17, 18, 1, 2, 3, 4, 5, 6, 7, 8, 9,
};

NewFileResult writeSmallPicture() {
    return writeNewPngFile("picture", 3, 2, BOTTOM_ROW_FIRST.data());
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

std::string readText(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test starts with the spy seeing nothing and renames as the file system makes them.
class PngFile : public ::testing::Test {
  protected:
    void SetUp() override { fileCallSpy = FileCallSpy(); }
    void TearDown() override { fileCallSpy = FileCallSpy(); }
};

} // namespace

TEST_F(PngFile, HoldsThePixelsTopRowFirstInOpaqueFullColourWithTheUsualPermissions) {
    const ScratchDirectory directory;
    const mode_t previousMask = umask(027);
    const NewFileResult result = writeSmallPicture();
    umask(previousMask);
    ASSERT_EQ(result.fileName, "picture.png") << result.error;
    EXPECT_EQ(directory.files(), Names{"picture.png"}) << "no temporary file is left";

    const PngPicture png = readPng("picture.png");
    ASSERT_TRUE(png.read) << png.error;
    EXPECT_TRUE(png.opaqueRgb8);
    EXPECT_EQ(png.width, 3);
    EXPECT_EQ(png.height, 2);
    EXPECT_EQ(png.rgb, TOP_ROW_FIRST);

    struct stat status = {};
    ASSERT_EQ(stat("picture.png", &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u) << "a new file's mode under the umask";
}

// A crash after the console has called the picture saved must not lose it: its bytes leave the
// program's buffer, and the system puts them on the disk, before the file takes its name.
TEST_F(PngFile, EveryByteIsSyncedBeforeThePictureTakesItsName) {
    const ScratchDirectory directory;
    ASSERT_EQ(writeSmallPicture().fileName, "picture.png");
    const std::string wholeFile = std::to_string(std::filesystem::file_size("picture.png"));
    EXPECT_EQ(fileCallSpy.calls, (Names{"fsync of " + wholeFile + " bytes", namingCall()}));
}

namespace {

// Most file systems refuse a rename that would replace a file; some (older network and FUSE
// ones) cannot, and the picture then takes its name by a hard link, which never replaces.
struct FileSystem {
    const char* name;
    bool renameCannotRefuse;
};
const FileSystem FILE_SYSTEMS[] = {{"RenameRefusesToReplace", false}, {"RenameCannotRefuse", true}};

void PrintTo(const FileSystem& fileSystem, std::ostream* out) {
    *out << fileSystem.name;
}

class PngFileOn : public PngFile, public ::testing::WithParamInterface<FileSystem> {
  protected:
    void SetUp() override {
        PngFile::SetUp();
        fileCallSpy.renameCannotRefuse = GetParam().renameCannotRefuse;
    }
};

} // namespace

TEST_P(PngFileOn, NeverReplacesAFileAndTakesTheNextFreeNumber) {
    const ScratchDirectory directory;
    writeText("picture.png", "someone's notes");
    writeText("picture-3.png", "more notes");
    EXPECT_EQ(writeSmallPicture().fileName, "picture-2.png");
    EXPECT_EQ(writeSmallPicture().fileName, "picture-4.png");
    EXPECT_EQ(readText("picture.png"), "someone's notes");
    EXPECT_EQ(readText("picture-3.png"), "more notes");
    EXPECT_EQ(directory.files(),
              (Names{"picture-2.png", "picture-3.png", "picture-4.png", "picture.png"}));
    const PngPicture png = readPng("picture-4.png");
    ASSERT_TRUE(png.read) << png.error;
    EXPECT_EQ(png.rgb, TOP_ROW_FIRST);
    EXPECT_EQ(std::count(fileCallSpy.calls.begin(), fileCallSpy.calls.end(), namingCall()), 6)
        << "the spy saw the file named for each name tried";
}

INSTANTIATE_TEST_SUITE_P(FileSystems, PngFileOn, ::testing::ValuesIn(FILE_SYSTEMS),
                         [](const ::testing::TestParamInfo<FileSystem>& info) {
                             return std::string(info.param.name);
                         });

// A file-size limit stands in for a full disk: the write fails part way, as it would there. By
// default the limit's signal ends the process, this test binary with it.
TEST_F(PngFile, AFailedWriteSaysWhyLeavesNoFileHoldsNoneOpenAndEndsNothing) {
    const ScratchDirectory directory;
    constexpr int SIDE = 64; // noise of 12 KB, far over the limit however it compresses
    std::vector<unsigned char> noise(SIDE * SIDE * 3);
    std::mt19937 random(21);
    for (unsigned char& byte : noise) {
        byte = static_cast<unsigned char>(random());
    }
    rlimit previousLimit = {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
    rlimit small = previousLimit;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const NewFileResult result = writeNewPngFile("picture", SIDE, SIDE, noise.data());
    setrlimit(RLIMIT_FSIZE, &previousLimit);

    EXPECT_EQ(result.fileName, "");
    EXPECT_EQ(result.error, "File too large");
    EXPECT_EQ(directory.files(), Names{}) << "neither the picture nor its temporary file";
    EXPECT_EQ(directory.filesHeldOpen(), Names{})
        << "the temporary file is closed, or every failed save keeps a descriptor";
    struct sigaction now = {};
    sigaction(SIGXFSZ, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << "the signal's own handling is given back";
}
