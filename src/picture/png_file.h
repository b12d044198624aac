// A picture written to a PNG file that appears whole or not at all, and never over another file.
#pragma once

#include "picture/whole_file.h"

#include <string>

// Writes width x height RGB pixels, three bytes each and rows from the bottom as glReadPixels
// gives them, to <baseName>.png in the current directory, or to <baseName>-2.png, -3 and so on
// when that name is taken (see writeWholeNewFile).
NewFileResult writeNewPngFile(const std::string& baseName, int width, int height,
                              const unsigned char* rgbBottomRowFirst);
