/*
 * Records fsync, renameat2 and link calls in one shared list, in call order, before passing them
 * to the real functions; the linker's --wrap option routes calls here.
 */
#include "picture/file_call_spy.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

FileCallSpy fileCallSpy;

extern "C" {

int __real_fsync(int fd);
int __real_renameat2(int fromDirectory, const char* from, int toDirectory, const char* to,
                     unsigned int flags);
int __real_link(const char* from, const char* to);

int __wrap_fsync(int fd) {
    struct stat status = {};
    // Taken before the sync: 12 bytes written give "fsync of 12 bytes", a failed fstat gives -1.
    const long long size = fstat(fd, &status) == 0 ? (long long)status.st_size : -1;
    fileCallSpy.calls.push_back("fsync of " + std::to_string(size) + " bytes");
    return __real_fsync(fd);
}

int __wrap_renameat2(int fromDirectory, const char* from, int toDirectory, const char* to,
                     unsigned int flags) {
    fileCallSpy.calls.emplace_back("renameat2");
    // Mimics a file system without RENAME_NOREPLACE: the call is already recorded, but nothing is
    // renamed. Renames without that flag still go through.
    if (fileCallSpy.renameCannotRefuse && (flags & RENAME_NOREPLACE) != 0) {
        errno = EINVAL;
        return -1;
    }
    return __real_renameat2(fromDirectory, from, toDirectory, to, flags);
}

int __wrap_link(const char* from, const char* to) {
    fileCallSpy.calls.emplace_back("link");
    return __real_link(from, to);
}

} // extern "C"
