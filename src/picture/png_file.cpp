#include "picture/png_file.h"

#include <cerrno>
#include <cstring>
#include <png.h>

NewFileResult writeNewPngFile(const std::string& baseName, int width, int height,
                              const unsigned char* rgbBottomRowFirst) {
    return writeWholeNewFile(baseName, ".png", [&](FILE* file, std::string& error) {
        png_image image = {};
        image.version = PNG_IMAGE_VERSION;
        image.width = png_uint_32(width);
        image.height = png_uint_32(height);
        image.format = PNG_FORMAT_RGB;
        // A negative stride tells libpng that the bottom row comes first; PNG stores the top
        // first.
        const auto stride = -png_int_32(PNG_IMAGE_ROW_STRIDE(image));
        errno = 0;
        if (png_image_write_to_stdio(&image, file, 0, rgbBottomRowFirst, stride, nullptr) == 0) {
            // libpng only says "Write Error" where the system said why.
            error = errno != 0 ? std::strerror(errno) : image.message;
            return false;
        }
        return true;
    });
}
