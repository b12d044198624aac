#include "platform/new_file.h"

#include "platform/no_replace_rename.h"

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

// POSIX renames over a file that has the name; a hard link never does. So the system's own rename
// that refuses is tried first where there is one, and a link otherwise, or where the file system
// cannot refuse a rename; then the temporary name goes.
bool renameWithoutReplacing(const char* from, const char* to) {
    if (noReplaceRename(from, to)) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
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
