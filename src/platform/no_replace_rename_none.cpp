/*
 * Fails every time with ENOSYS, which sends renameWithoutReplacing on to its hard link.
 */
#include "platform/no_replace_rename.h"

#include <cerrno>

bool noReplaceRename(const char*, const char*) {
    errno = ENOSYS;
    return false;
}
