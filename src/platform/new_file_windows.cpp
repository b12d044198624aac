#include "platform/new_file.h"

#include <windows.h>

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>

FILE* createNewFile(const std::string& name) {
    const int fd = _open(name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                         _S_IREAD | _S_IWRITE);
    if (fd < 0) {
        return nullptr;
    }
    FILE* file = _fdopen(fd, "wb");
    if (file == nullptr) {
        const int error = errno;
        _close(fd);
        _unlink(name.c_str());
        errno = error;
    }
    return file;
}

bool syncToDisk(FILE* file) {
    return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
}

namespace {

struct ErrorNumber {
    DWORD windows;
    int posix;
};

// What a failed move may say, in the C library's terms; anything else is an I/O error.
constexpr ErrorNumber MOVE_ERRORS[] = {
    {ERROR_ALREADY_EXISTS, EEXIST}, {ERROR_FILE_EXISTS, EEXIST},    {ERROR_ACCESS_DENIED, EACCES},
    {ERROR_FILE_NOT_FOUND, ENOENT}, {ERROR_PATH_NOT_FOUND, ENOENT}, {ERROR_DISK_FULL, ENOSPC},
};

int posixError(DWORD windowsError) {
    for (const ErrorNumber& error : MOVE_ERRORS) {
        if (error.windows == windowsError) {
            return error.posix;
        }
    }
    return EIO;
}

} // namespace

// Without MOVEFILE_REPLACE_EXISTING, Windows refuses to move a file onto a name that is taken.
bool renameWithoutReplacing(const char* from, const char* to) {
    if (MoveFileExA(from, to, MOVEFILE_WRITE_THROUGH) != 0) {
        return true;
    }
    errno = posixError(GetLastError());
    return false;
}

long currentProcessId() {
    return long(_getpid());
}

std::tm localTime(std::time_t when) {
    std::tm local = {};
    localtime_s(&local, &when);
    return local;
}

// Windows has no signal for a write past a file-size limit.
bool withFileSizeSignalIgnored(const std::function<bool()>& write) {
    return write();
}
