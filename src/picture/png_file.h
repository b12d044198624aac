// A picture written to a PNG file that appears whole or not at all, and never over another file.
#pragma once

#include <string>

struct PngFileResult {
    std::string fileName; // the name written, empty when nothing was
    std::string error;    // why nothing was written
};

// Writes width x height RGB pixels, three bytes each and rows from the bottom as glReadPixels
// gives them, to <baseName>.png in the current directory, or to <baseName>-2.png, -3 and so on
// when that name is taken. The file is written under a temporary name beside it and only then
// given its own.
PngFileResult writeNewPngFile(const std::string& baseName, int width, int height,
                              const unsigned char* rgbBottomRowFirst);
