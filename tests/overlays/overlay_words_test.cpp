// What the overlay says, as a table of states: every switch both ways, the ends of the catalogue,
// levels of detail and frame intervals, reporting off and a spin held under a drag, each in the
// console's words. Built once per edition.
#include "support/catalogue_names.h"
#include "support/gl_session.h"

#include "core/console.h"
#include "core/edition.h"
#include "core/viewer_state.h"
#include "input/mouse.h"
#include "overlays/state_overlay_text.h"

#include <GL/freeglut.h>
#include <algorithm>
#include <map>

namespace {

bool isColormat() {
    return EDITION.colorMaterialSwitch;
}

const std::vector<std::string>& objectNames() {
    return isColormat() ? COLORMAT_OBJECT_NAMES : VISTAL_OBJECT_NAMES;
}

// "4/13 BezierCurve": the entry counted from 1 among the catalogue's.
std::string objectLine(int number, const std::string& name) {
    return std::to_string(number) + "/" + std::to_string(objectNames().size()) + " " + name;
}

using OverlayLines = std::vector<std::string>;

// The start-up state of each edition, once the console's last line was the first reshape.
const OverlayLines VISTAL_START = {
    objectLine(1, "Teapot"),
    "[p] Perspectiva",
    "[f] Relleno",
    "[l] Sin Lineas",
    "[s] Suave",
    "[a] Sin Antialiasing",
    "[t] Sin Transparencia",
    "[k] Sin Scissor",
    "[j] Luz fija a la camara",
    "[r] No Gira",
    "Nivel de detalle: 16",
    "50fps",
    "> reshape: 480x360",
};

const OverlayLines COLORMAT_START = {
    objectLine(1, "Teapot"),
    "[p] Perspectiva",
    "[f] Relleno",
    "[l] Sin Lineas",
    "[s] Suave",
    "[a] Sin Antialiasing",
    "[t] Sin Transparencia",
    "[k] Sin Scissor",
    "[j] Luz fija a la camara",
    "[r] No Gira",
    "[m] Material",
    "Nivel de detalle: 32",
    "50fps",
    "> reshape: 480x360",
};

const OverlayLines KEYS = {
    "[c] [C] Objeto Siguiente/Anterior", "[+] [-] Nivel de Detalle",
    "[Up] [Down] Sube/Baja Camara",      "[Left] [Right] Gira objeto",
    "[PgUp] [Pgdn] Framerate",           "[i] Info  [h] Ayuda  [Esc] Exit",
};

const OverlayLines& startLines() {
    return isColormat() ? COLORMAT_START : VISTAL_START;
}

// The lines a state changes, each named by how its start-up line begins: "1/" for the object,
// "[l]" for a switch, "Nivel" for the detail, "50fps" for the interval.
using ChangedLines = std::map<std::string, std::string>;

OverlayLines expectedLines(const ChangedLines& changed) {
    OverlayLines lines = startLines();
    for (const auto& [start, line] : changed) {
        const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.rfind(start, 0) == 0;
        });
        if (found == lines.end()) {
            ADD_FAILURE() << "no start-up line begins with " << start;
            continue;
        }
        *found = line;
    }
    return lines;
}

void setFrameRateIndex(int index) {
    viewer.frameRateIndex = index;
}

// Every switch turned away from its start-up setting, the m switch too where the edition has it.
void flipEverySwitch() {
    viewer.perspective = false;
    viewer.filledFaces = false;
    viewer.showLines = true;
    viewer.smoothShading = false;
    viewer.antialiasing = true;
    viewer.transparency = true;
    viewer.scissorTest = true;
    viewer.lightFixedToCamera = false;
    viewer.autoSpin = true;
    viewer.colorMaterial = isColormat();
}

ChangedLines everySwitchFlipped() {
    ChangedLines lines = {
        {"[p]", "[p] Ortogonal"},    {"[f]", "[f] Sin Relleno"},
        {"[l]", "[l] Lineas"},       {"[s]", "[s] Facetado"},
        {"[a]", "[a] Antialiasing"}, {"[t]", "[t] Transparencia"},
        {"[k]", "[k] Scissor"},      {"[j]", "[j] Luz fija en el espacio"},
        {"[r]", "[r] Gira"},
    };
    if (isColormat()) {
        lines["[m]"] = "[m] Color";
    }
    return lines;
}

struct StateCase {
    const char* what;
    void (*change)();
    ChangedLines changed;
};

std::vector<StateCase> stateCases() {
    const bool colormat = isColormat();
    std::vector<StateCase> cases = {
        {"the start", [] {}, {}},
        {"every switch the other way", flipEverySwitch, everySwitchFlipped()},
        {"the fourth object",
         [] { selectObject("BezierCurve"); },
         {{"1/", objectLine(4, "BezierCurve")}}},
        {"the cylinder",
         [] { selectObject("Cilindro"); },
         {{"1/", objectLine(colormat ? 9 : 10, "Cilindro")}}},
        {"the last object",
         [] { viewer.currentObject = EDITION.objectCount - 1; },
         {{"1/", objectLine(int(objectNames().size()), objectNames().back())}}},
        {"the lowest detail", [] { viewer.detailLevel = 1; }, {{"Nivel", "Nivel de detalle: 1"}}},
        {"a lower detail",
         [] { viewer.detailLevel = EDITION.defaultDetailLevel - 1; },
         {{"Nivel", colormat ? "Nivel de detalle: 31" : "Nivel de detalle: 15"}}},
        {"a high detail",
         [] { viewer.detailLevel = 100000; },
         {{"Nivel", "Nivel de detalle: 100000"}}},
        {"unpaced frames", [] { setFrameRateIndex(0); }, {{"50fps", "1000fps"}}},
        {"two frames a second", [] { setFrameRateIndex(8); }, {{"50fps", "2fps"}}},
        {"a second per frame", [] { setFrameRateIndex(9); }, {{"50fps", "1s/frame)"}}},
        {"the slowest", [] { setFrameRateIndex(11); }, {{"50fps", "5s/frame)"}}},
        {"reporting off", [] { viewer.infoOutput = false; }, {}},
        // A drag holds autoSpin false; the line shows the spin the release gives back, as r
        // reports.
        {"spinning under a held button",
         [] {
             viewer.autoSpin = true;
             onMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 10, 10);
         },
         {{"[r]", "[r] Gira"}}},
    };
    if (colormat) {
        cases.push_back(
            {"colour mode", [] { viewer.colorMaterial = true; }, {{"[m]", "[m] Color"}}});
    }
    return cases;
}

} // namespace

using OverlayWords = ViewerTest;

TEST_F(OverlayWords, SaysWhatEachStateIsInTheConsolesWords) {
    for (const StateCase& c : stateCases()) {
        SCOPED_TRACE(c.what);
        viewer = ViewerState();
        {
            ConsoleCapture quiet;
            printLineAlways("reshape: ", 480, "x", 360);
        }
        c.change();
        const StateOverlayText text = stateOverlayText();
        EXPECT_EQ(text.stateLines, expectedLines(c.changed));
        EXPECT_EQ(text.keyLines, KEYS);
    }
}
