// The overlay repeats the console's last line, as it changes with the keys or stays while
// reporting is off.
#include "support/gl_session.h"

#include "core/console.h"
#include "core/viewer_state.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/special_keys.h"
#include "overlays/state_overlay_text.h"

#include <GL/freeglut.h>
#include <algorithm>

namespace {

bool shows(const std::string& line) {
    const std::vector<std::string> lines = stateOverlayText().stateLines;
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

using OverlayWords = ViewerTest;

// The console's last line as the keys and the menu's page entries leave it, reporting or not.
TEST_F(OverlayWords, RepeatsTheLineTheConsolePrintedLast) {
    ConsoleCapture console;
    const auto lastLine = [] { return stateOverlayText().stateLines.back(); };
    onKey('l', 0, 0);
    EXPECT_EQ(lastLine(), "> Lineas");
    onSpecialKey(GLUT_KEY_PAGE_DOWN, 0, 0);
    EXPECT_EQ(lastLine(), "> 20fps");
    onKey('c', 0, 0);
    EXPECT_EQ(lastLine(), "> BezierSurface");
    onKey('i', 0, 0);
    EXPECT_EQ(lastLine(), "> Sin Info");
    onKey('l', 0, 0);
    onKey('+', 0, 0);
    EXPECT_EQ(lastLine(), "> Sin Info") << "nothing more was printed";
    EXPECT_TRUE(shows("[l] Sin Lineas")) << "the switch line still follows";
    EXPECT_TRUE(shows("Nivel de detalle: 17"));
    onKey('i', 0, 0);
    EXPECT_EQ(lastLine(), "> Info");
    EXPECT_EQ(console.lines().back(), "Info");
}
