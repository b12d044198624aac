// A file that appears whole or not at all, and never over another file: saved pictures and
// programs alike.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

struct NewFileResult {
    std::string fileName; // the name written, empty when nothing was
    std::string error;    // why nothing was written
};

// Writes what `write` puts into the file it is given to <baseName><extension> in the current
// directory, or to <baseName>-2<extension>, -3 and so on when that name is taken. `write` returns
// false and says why when it cannot. The file is written under a temporary name beside it, its
// data put on the disk, and only then given its own name.
NewFileResult writeWholeNewFile(const std::string& baseName, const std::string& extension,
                                const std::function<bool(FILE*, std::string& error)>& write);
