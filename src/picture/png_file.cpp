#include "picture/png_file.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <png.h>
#include <unistd.h>

namespace {

constexpr int MOST_NUMBERED_NAMES = 9999;
constexpr mode_t NEW_FILE_MODE = 0666; // as any program creates a file, before the umask

std::string systemError() {
    return std::strerror(errno);
}

std::string numberedName(const std::string& baseName, int number) {
    if (number == 1) {
        return baseName + ".png";
    }
    return baseName + "-" + std::to_string(number) + ".png";
}

// The temporary file is created by this call alone (O_EXCL), with the mode of any new file under
// the umask. Its name holds the process, so that two viewers saving at once never meet.
int createTemporaryFile(const std::string& baseName, std::string& name) {
    for (int attempt = 1; attempt <= MOST_NUMBERED_NAMES; ++attempt) {
        name = "." + baseName + ".png." + std::to_string(getpid()) + "-" + std::to_string(attempt);
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NEW_FILE_MODE);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// A file-size limit signals the writer with SIGXFSZ, which ends the process by default: while it
// is ignored, the write fails with EFBIG instead and the viewer carries on.
class FileSizeSignalIgnored {
  public:
    FileSizeSignalIgnored() {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGXFSZ, &ignore, &previous_);
    }
    ~FileSizeSignalIgnored() { sigaction(SIGXFSZ, &previous_, nullptr); }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

  private:
    struct sigaction previous_ = {};
};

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
    if (std::fflush(file) != 0 || fsync(fileno(file)) != 0) {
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

// Gives the file its name unless that name is taken (EEXIST), in one step.
bool renameWithoutReplacing(const char* from, const char* to) {
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system that cannot refuse a rename can refuse a hard link; the temporary name goes.
    if (link(from, to) != 0) {
        return false;
    }
    unlink(from);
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
            unlink(temporaryName.c_str());
            return failed(error);
        }
    }
    unlink(temporaryName.c_str());
    return failed("every name up to " + numberedName(baseName, MOST_NUMBERED_NAMES) + " is taken");
}

} // namespace

PngFileResult writeNewPngFile(const std::string& baseName, int width, int height,
                              const unsigned char* rgbBottomRowFirst) {
    // Hidden, so that a file manager never offers the picture before it is whole.
    std::string temporaryName;
    const int fd = createTemporaryFile(baseName, temporaryName);
    if (fd < 0) {
        return failed(systemError());
    }
    FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        const std::string error = systemError();
        close(fd);
        unlink(temporaryName.c_str());
        return failed(error);
    }
    std::string error;
    bool written = false;
    {
        const FileSizeSignalIgnored fileSizeSignalIgnored;
        written = writeAndClose(file, width, height, rgbBottomRowFirst, error);
    }
    if (!written) {
        unlink(temporaryName.c_str());
        return failed(error);
    }
    return nameWrittenFile(temporaryName, baseName);
}
