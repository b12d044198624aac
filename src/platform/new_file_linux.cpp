#include "platform/new_file.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr mode_t NEW_FILE_MODE = 0666; // as any program creates a file, before the umask

} // namespace

FILE* createNewFile(const std::string& name) {
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NEW_FILE_MODE);
    if (fd < 0) {
        return nullptr;
    }
    FILE* file = fdopen(fd, "wb");
    if (file == nullptr) {
        const int error = errno;
        close(fd);
        unlink(name.c_str());
        errno = error;
    }
    return file;
}

bool syncToDisk(FILE* file) {
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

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

long currentProcessId() {
    return long(getpid());
}

std::tm localTime(std::time_t when) {
    std::tm local = {};
    localtime_r(&when, &local);
    return local;
}

// A file-size limit signals the writer with SIGXFSZ, which ends the process by default: while it
// is ignored, the write fails with EFBIG instead.
bool withFileSizeSignalIgnored(const std::function<bool()>& write) {
    struct sigaction ignore = {};
    struct sigaction previous = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &previous);
    const bool written = write();
    sigaction(SIGXFSZ, &previous, nullptr);
    return written;
}
