#include "core/state_words.h"

#include "core/input_state.h"
#include "editions/edition.h"

#include <cctype>

namespace {

constexpr int MS_PER_SECOND = 1000;

const SwitchWords SWITCHES[] = {
    {'a', &ViewerState::antialiasing, "Antialiasing", "Sin Antialiasing"},
    {'f', &ViewerState::filledFaces, "Relleno", "Sin Relleno"},
    {'g', &ViewerState::showCalls, "Llamadas", "Sin Llamadas"},
    {'h', &ViewerState::showOverlay, "Ayuda", "Sin Ayuda"},
    {'j', &ViewerState::lightFixedToCamera, "Luz fija a la camara", "Luz fija en el espacio"},
    {'k', &ViewerState::scissorTest, "Scissor", "Sin Scissor"},
    {'l', &ViewerState::showLines, "Lineas", "Sin Lineas"},
    {'p', &ViewerState::perspective, "Perspectiva", "Ortogonal"},
    {'s', &ViewerState::smoothShading, "Suave", "Facetado"},
    {'t', &ViewerState::transparency, "Transparencia", "Sin Transparencia"},
};

// Only in editions with the switch.
const SwitchWords COLOR_MATERIAL_SWITCH = {'m', &ViewerState::colorMaterial, "Color", "Material"};

} // namespace

const SwitchWords* findSwitchWords(unsigned char key) {
    const unsigned char lower = static_cast<unsigned char>(std::tolower(key));
    for (const SwitchWords& words : SWITCHES) {
        if (words.key == lower) {
            return &words;
        }
    }
    if (EDITION.colorMaterialSwitch && lower == COLOR_MATERIAL_SWITCH.key) {
        return &COLOR_MATERIAL_SWITCH;
    }
    return nullptr;
}

const char* switchStateText(unsigned char key) {
    if (std::tolower(key) == 'r') {
        return spinStateText();
    }
    const SwitchWords* words = findSwitchWords(key);
    if (words == nullptr) {
        return nullptr;
    }
    return viewer.*words->field ? words->whenOn : words->whenOff;
}

std::vector<std::string> switchStateTexts() {
    std::vector<std::string> texts;
    for (const SwitchWords& words : SWITCHES) {
        texts.push_back(switchStateText(words.key));
    }
    if (EDITION.colorMaterialSwitch) {
        texts.push_back(switchStateText(COLOR_MATERIAL_SWITCH.key));
    }
    return texts;
}

// During a drag autoSpin is held false; what r reports, and the overlay shows, is the spin that
// the release gives back, which is what the user sees next.
const char* spinStateText() {
    return settledAutoSpin() ? "Gira" : "No Gira";
}

std::string detailLevelText() {
    return "Nivel de detalle: " + std::to_string(viewer.detailLevel);
}

std::string frameRateText() {
    const int interval = viewer.frameIntervalMs;
    if (interval < MS_PER_SECOND) {
        return std::to_string(MS_PER_SECOND / interval) + "fps";
    }
    return std::to_string(interval / MS_PER_SECOND) + "s/frame)";
}
