/*
 * Builds the overlay's words afresh on each call and keeps nothing between calls. The state lines
 * come in a fixed order, from the object down to the console's last line; the key lines are
 * constant. The layout code compares the result with the text it last laid out, so the same state
 * has to give the same text.
 */
#include "overlays/state_overlay_text.h"

#include "core/console.h"
#include "core/edition.h"
#include "core/state_words.h"
#include "core/switches.h"
#include "core/viewer_state.h"

#include <iterator>

namespace {

// Marks the console's last line as the console's.
constexpr const char* CONSOLE_LINE_MARK = "> ";

const char* const KEY_LINES[] = {
    "[c] [C] Objeto Siguiente/Anterior", "[+] [-] Nivel de Detalle",
    "[Up] [Down] Sube/Baja Camara",      "[Left] [Right] Gira objeto",
    "[PgUp] [Pgdn] Framerate",           "[i] Info  [h] Ayuda  [Esc] Exit",
};

// "3/13 BezierCurve": counted from 1, as the objects are counted aloud.
std::string objectLine() {
    // The index counts from 0 and is not checked here: index 2 prints as 3 but reads catalogue
    // entry 2.
    return std::to_string(viewer.currentObject + 1) + "/" + std::to_string(EDITION.objectCount) +
           " " + EDITION.catalogue[viewer.currentObject].name;
}

// "[l] Sin Lineas".
std::string switchLine(const Switch& s) {
    return std::string("[") + char(s.key) + "] " + stateWords(s);
}

} // namespace

StateOverlayText stateOverlayText() {
    StateOverlayText text;
    text.stateLines.push_back(objectLine());
    for (const Switch* s : offeredSwitches()) {
        if (s->changesPicture) {
            text.stateLines.push_back(switchLine(*s));
        }
    }
    text.stateLines.push_back(detailLevelText());
    text.stateLines.push_back(frameRateText());
    text.stateLines.push_back(CONSOLE_LINE_MARK + lastConsoleLine());
    text.keyLines.assign(std::begin(KEY_LINES), std::end(KEY_LINES));
    return text;
}
