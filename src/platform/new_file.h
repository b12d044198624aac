// Writing a file that appears whole or not at all, and never over another one: the few calls in
// which the systems differ. CMakeLists.txt picks them (VISTAL_FILE_CALLS): new_file_posix.cpp,
// with Linux's own rename that refuses to replace (no_replace_rename_linux.cpp) or without it,
// or new_file_windows.cpp. A call that fails leaves errno set.
#pragma once

#include <cstdio>
#include <ctime>
#include <functional>
#include <string>

// Opens `name` for writing in binary, the file created by this call alone: nullptr, with errno
// EEXIST, when the name is taken. A new file gets the permissions any program's new file gets.
FILE* createNewFile(const std::string& name);

// Flushes the file and has the system put its data on the disk.
bool syncToDisk(FILE* file);

// Gives the file `from` the name `to` unless that name is taken (errno EEXIST), in one step.
bool renameWithoutReplacing(const char* from, const char* to);

// This process's number, which no other running process has.
long currentProcessId();

// The local time of `when`, broken down.
std::tm localTime(std::time_t when);

// Runs `write` so that a write past the file-size limit fails (EFBIG) instead of ending the
// process, on systems that signal such a write.
bool withFileSizeSignalIgnored(const std::function<bool()>& write);
