// Linked with -Wl,--wrap for the system calls that put a saved picture on the disk and give it its
// name: each is seen, in order, with what the file held on the disk at that moment, then handed
// to the system; or, for the rename, refused as a file system refuses it that cannot rename
// without replacing.
#pragma once

#include <string>
#include <vector>

// The call that gives a saved file its name: Linux's rename that refuses to replace a file, or,
// with the file calls of any other POSIX system, a hard link.
inline const char* namingCall() {
    return std::string(VISTAL_FILE_CALLS) == "linux" ? "renameat2" : "link";
}

struct FileCallSpy {
    // What was called, in order: "fsync of <n> bytes" (the size the system held for the file
    // then), "renameat2" and "link".
    std::vector<std::string> calls;
    // renameat2 answers EINVAL for the flag RENAME_NOREPLACE, as on a file system without it.
    bool renameCannotRefuse = false;
};
extern FileCallSpy fileCallSpy;
