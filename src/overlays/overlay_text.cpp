#include "overlays/overlay_text.h"

#include "core/console.h"
#include "core/state_words.h"
#include "core/viewer_state.h"
#include "editions/edition.h"

#include <iterator>

namespace {

// The switches in the order they are listed; a key that toggles nothing in this edition has no
// line.
constexpr const char* SWITCH_KEYS = "pflsatkjrm";

// Marks the console's last line as the console's.
constexpr const char* CONSOLE_LINE_MARK = "> ";

const char* const KEY_LINES[] = {
    "[c] [C] Objeto Siguiente/Anterior", "[+] [-] Nivel de Detalle",
    "[Up] [Down] Sube/Baja Camara",      "[Left] [Right] Gira objeto",
    "[PgUp] [Pgdn] Framerate",           "[i] Info  [h] Ayuda  [Esc] Exit",
};

// "3/13 BezierCurve": counted from 1, as the objects are counted aloud.
std::string objectLine() {
    return std::to_string(viewer.currentObject + 1) + "/" + std::to_string(EDITION.objectCount) +
           " " + EDITION.catalogue[viewer.currentObject].name;
}

std::string switchLine(char key, const char* state) {
    return std::string("[") + key + "] " + state;
}

} // namespace

OverlayText overlayText() {
    OverlayText text;
    text.stateLines.push_back(objectLine());
    for (const char* key = SWITCH_KEYS; *key != '\0'; ++key) {
        if (const char* state = switchStateText(static_cast<unsigned char>(*key))) {
            text.stateLines.push_back(switchLine(*key, state));
        }
    }
    text.stateLines.push_back(detailLevelText());
    text.stateLines.push_back(frameRateText());
    text.stateLines.push_back(CONSOLE_LINE_MARK + lastConsoleLine());
    text.keyLines.assign(std::begin(KEY_LINES), std::end(KEY_LINES));
    return text;
}
