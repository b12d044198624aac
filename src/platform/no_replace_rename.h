// The system's own rename that refuses to replace a file of the new name, where it has one:
// Linux's renameat2 with RENAME_NOREPLACE (no_replace_rename_linux.cpp); elsewhere there is none
// (no_replace_rename_none.cpp), and the POSIX file calls take a hard link instead.
#pragma once

// True when renamed. Otherwise errno says why: EEXIST when the name is taken, EINVAL or ENOSYS
// when the system or the file system cannot refuse.
bool noReplaceRename(const char* from, const char* to);
