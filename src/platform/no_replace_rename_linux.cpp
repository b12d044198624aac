/*
 * Renames through renameat2, whose errno tells the caller whether to try a link.
 */
#include "platform/no_replace_rename.h"

#include <cstdio>
#include <fcntl.h>

bool noReplaceRename(const char* from, const char* to) {
    return renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0;
}
