// The tests' own reading of PNG files, through libpng's reader, to check what the viewer wrote.
#pragma once

#include <string>
#include <vector>

struct PngPicture {
    bool read = false;       // false: the file is missing or no PNG; see error
    bool opaqueRgb8 = false; // stored as 8-bit RGB with no alpha and no palette
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb; // rows from the top
    std::string error;
};

PngPicture readPng(const std::string& path);

// The file names in a directory, sorted, hidden ones included.
std::vector<std::string> filesIn(const std::string& directory);
