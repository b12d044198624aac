#include "picture/png_file.h"

#include "platform/new_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <png.h>

namespace {

constexpr int MOST_NUMBERED_NAMES = 9999;

std::string systemError() {
    return std::strerror(errno);
}

std::string numberedName(const std::string& baseName, int number) {
    if (number == 1) {
        return baseName + ".png";
    }
    return baseName + "-" + std::to_string(number) + ".png";
}

// The temporary file is created by this call alone, with the permissions of any new file. Its
// name holds the process, so that two viewers saving at once never meet.
FILE* createTemporaryFile(const std::string& baseName, std::string& name) {
    for (int attempt = 1; attempt <= MOST_NUMBERED_NAMES; ++attempt) {
        name = "." + baseName + ".png." + std::to_string(currentProcessId()) + "-" +
               std::to_string(attempt);
        FILE* file = createNewFile(name);
        if (file != nullptr || errno != EEXIST) {
            return file;
        }
    }
    return nullptr;
}

// Writes the PNG and closes the file, its data on the disk; the reason otherwise.
bool writeAndClose(FILE* file, int width, int height, const unsigned char* rgb,
                   std::string& error) {
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGB;
    // A negative stride tells libpng that the bottom row comes first; PNG stores the top first.
    const auto stride = -png_int_32(PNG_IMAGE_ROW_STRIDE(image));
    errno = 0;
    const bool written = png_image_write_to_stdio(&image, file, 0, rgb, stride, nullptr) != 0;
    if (!written) {
        // libpng only says "Write Error" where the system said why.
        error = errno != 0 ? systemError() : image.message;
        std::fclose(file);
        return false;
    }
    if (!syncToDisk(file)) {
        error = systemError();
        std::fclose(file);
        return false;
    }
    if (std::fclose(file) != 0) {
        error = systemError();
        return false;
    }
    return true;
}

PngFileResult failed(const std::string& error) {
    return {.fileName = "", .error = error};
}

PngFileResult nameWrittenFile(const std::string& temporaryName, const std::string& baseName) {
    for (int number = 1; number <= MOST_NUMBERED_NAMES; ++number) {
        const std::string name = numberedName(baseName, number);
        if (renameWithoutReplacing(temporaryName.c_str(), name.c_str())) {
            return {.fileName = name, .error = ""};
        }
        if (errno != EEXIST) {
            const std::string error = systemError();
            std::remove(temporaryName.c_str());
            return failed(error);
        }
    }
    std::remove(temporaryName.c_str());
    return failed("every name up to " + numberedName(baseName, MOST_NUMBERED_NAMES) + " is taken");
}

} // namespace

PngFileResult writeNewPngFile(const std::string& baseName, int width, int height,
                              const unsigned char* rgbBottomRowFirst) {
    // Hidden, so that a file manager never offers the picture before it is whole.
    std::string temporaryName;
    FILE* file = createTemporaryFile(baseName, temporaryName);
    if (file == nullptr) {
        return failed(systemError());
    }
    std::string error;
    const bool written = withFileSizeSignalIgnored(
        [&] { return writeAndClose(file, width, height, rgbBottomRowFirst, error); });
    if (!written) {
        std::remove(temporaryName.c_str());
        return failed(error);
    }
    return nameWrittenFile(temporaryName, baseName);
}
