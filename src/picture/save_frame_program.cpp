/*
 * Draws and records a frame, turns the recorded calls into C source and writes that to a new .c
 * file, then prints the file's name or the reason there is none. The recording has to come first:
 * programOfTheFrame pairs the recorded calls with the viewer's state at the moment it is called,
 * so a state changed in between would describe another frame.
 */
#include "picture/save_frame_program.h"

#include "calls/frame_program.h"
#include "core/console.h"
#include "core/edition.h"
#include "core/state_words.h"
#include "core/switches.h"
#include "core/viewer_state.h"
#include "core/window.h"
#include "frame/frame.h"
#include "picture/picture_name.h"
#include "picture/whole_file.h"

#include <cerrno>
#include <cstring>
#include <ctime>

namespace {

constexpr const char* SAVED = "Programa: ";
constexpr const char* NOT_SAVED = "Programa no guardado: ";
constexpr const char* NO_AREA = "la ventana no tiene area";
constexpr const char* BUILD_LINE = "Build: cc -std=c99 -o frame <this file> -lglut -lGLU -lGL -lm";

// Which program, object and state drew the frame, for the comment at the program's top.
std::vector<std::string> aboutTheFrame() {
    const char* object = EDITION.catalogue[viewer.currentObject].name;
    std::string states;
    // Each switch leaves ", " behind it because the detail level ends the sentence; neither the
    // last switch nor an empty list needs a case of its own.
    for (const Switch* s : offeredSwitches()) {
        if (s->changesPicture) {
            states += std::string(stateWords(*s)) + ", ";
        }
    }
    return {
        std::string("One frame of ") + EDITION.programName + " " + VISTAL_VERSION + ": " + object +
            " in a window of " + std::to_string(viewer.windowWidth) + " x " +
            std::to_string(viewer.windowHeight) + ".",
        states + detailLevelText() + ".",
        BUILD_LINE,
    };
}

} // namespace

std::string programOfTheFrame() {
    const ProgramWindow window{START_WINDOW_X,      START_WINDOW_Y, viewer.windowWidth,
                               viewer.windowHeight, DISPLAY_MODE,   WINDOW_TITLE};
    return frameProgram(recordedCalls(), window, aboutTheFrame());
}

void saveFrameProgram() {
    if (!renderRecordedFrame()) {
        printLineAlways(NOT_SAVED, NO_AREA);
        return;
    }
    const char* object = EDITION.catalogue[viewer.currentObject].name;
    const std::string baseName = pictureBaseName(EDITION.programName, object, std::time(nullptr));
    const NewFileResult result =
        writeWholeNewFile(baseName, ".c", [](FILE* file, std::string& error) {
            // fputs may only fill the stream's buffer, so a full disk can go unnoticed here;
            // writeWholeNewFile catches it when it flushes and closes the file.
            if (std::fputs(programOfTheFrame().c_str(), file) < 0) {
                error = std::strerror(errno);
                return false;
            }
            return true;
        });
    if (result.fileName.empty()) {
        printLineAlways(NOT_SAVED, result.error);
    } else {
        printLineAlways(SAVED, result.fileName);
    }
}
