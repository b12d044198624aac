/*
 * Decodes a PNG file into RGB rows with libpng's simplified reader, header first and pixels
 * second, and lists a directory's names in sorted order.
 */
#include "support/png_reader.h"

#include <algorithm>
#include <filesystem>
#include <png.h>

PngPicture readPng(const std::string& path) {
    PngPicture picture;
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        picture.error = image.message;
        return picture;
    }
    // Kept before image.format is overwritten with the layout wanted for the output, which would
    // hide how the file was stored.
    const png_uint_32 stored = image.format;
    picture.opaqueRgb8 =
        (stored & PNG_FORMAT_FLAG_COLOR) != 0 &&
        (stored & (PNG_FORMAT_FLAG_ALPHA | PNG_FORMAT_FLAG_LINEAR | PNG_FORMAT_FLAG_COLORMAP)) == 0;
    image.format = PNG_FORMAT_RGB;
    picture.width = int(image.width);
    picture.height = int(image.height);
    // The size follows from the format set above: 480 x 360 in RGB takes 518400 bytes.
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) == 0) {
        picture.error = image.message;
        return picture;
    }
    picture.read = true;
    return picture;
}

std::vector<std::string> filesIn(const std::string& directory) {
    std::vector<std::string> names;
    // Throws if the directory cannot be opened.
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}
