#include "platform/new_file.h"

#include "platform/web_page.h"

#include <cerrno>
#include <unistd.h>

// The page's files live in its memory, and one program runs in it: nothing can take a name
// between a look and a step. A finished picture is handed to the browser as a download.

FILE* createNewFile(const std::string& name) {
    return std::fopen(name.c_str(), "wbx"); // x: only a file this call creates
}

bool syncToDisk(FILE* file) {
    return std::fflush(file) == 0;
}

bool renameWithoutReplacing(const char* from, const char* to) {
    if (access(to, F_OK) == 0) {
        errno = EEXIST;
        return false;
    }
    if (std::rename(from, to) != 0) {
        return false;
    }
    offerDownload(to);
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

// The page has no file-size limit and no signals.
bool withFileSizeSignalIgnored(const std::function<bool()>& write) {
    return write();
}
