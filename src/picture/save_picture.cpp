/*
 * Renders a frame, reads its pixels back and hands them to the PNG writer, then prints the file's
 * name or the reason there is none.
 */
#include "picture/save_picture.h"

#include "core/console.h"
#include "core/edition.h"
#include "core/viewer_state.h"
#include "frame/frame.h"
#include "picture/picture_name.h"
#include "picture/png_file.h"

#include <ctime>

namespace {

constexpr const char* SAVED = "Imagen: ";
constexpr const char* NOT_SAVED = "Imagen no guardada: ";
constexpr const char* NO_AREA = "la ventana no tiene area";

} // namespace

void savePicture() {
    const FramePixels frame = renderFrameAndRead();
    if (frame.rgb.empty()) {
        printLineAlways(NOT_SAVED, NO_AREA);
        return;
    }
    const char* object = EDITION.catalogue[viewer.currentObject].name;
    // The name goes down to the second: a second save within it becomes <name>-2.png.
    const std::string baseName = pictureBaseName(EDITION.programName, object, std::time(nullptr));
    const NewFileResult result =
        writeNewPngFile(baseName, frame.width, frame.height, frame.rgb.data());
    if (result.fileName.empty()) {
        printLineAlways(NOT_SAVED, result.error);
    } else {
        printLineAlways(SAVED, result.fileName);
    }
}
