// The pop-up menu: its 21 labels and values as freeglut holds them, and every entry acting as
// its key, report and redraw included.
#include "support/catalogue_names.h"
#include "support/gl_session.h"

#include "core/viewer_state.h"
#include "input/keyboard.h"
#include "input/menu.h"
#include "input/special_keys.h"

#include <GL/freeglut.h>
#include <tuple>
#include <utility>

namespace {

using Lines = std::vector<std::string>;

// The padding is part of each label, since the test below compares whole strings. A value up to
// 255 is the character code of its key, so 112 is 'p'. The arrows and page keys carry their GLUT
// special-key code plus 256: Up is 101, hence 357.
const MenuEntryAdded EXPECTED_MENU[] = {
    {"     [p]_Perspectiva/Ortogonal ", 112}, {"     [c]_Objeto Siguiente      ", 99},
    {"     [C]_Objeto Anterior       ", 67},  {"     [r]_Rota                  ", 114},
    {"     [+]_+Nivel de Detalle     ", 43},  {"     [-]_-Nivel de Detalle     ", 45},
    {"     [l]_Lineas                ", 108}, {"     [f]_Caras Rellenas        ", 102},
    {"     [s]_Suave/Facetado        ", 115}, {"     [a]_Antialiasing          ", 97},
    {"     [t]_Transparencia         ", 116}, {"    [Up]_Sube Camara           ", 357},
    {"  [Down]_Baja Camara           ", 359}, {"  [Left]_Gira objeto           ", 356},
    {" [Right]_Gira objeto           ", 358}, {"  [PgUp]_Aumenta Framerate     ", 360},
    {"  [Pgdn]_Disminuye Framerate   ", 361}, {"     [j]_Luz fija ON/OFF       ", 106},
    {"     [i]_Info ON/OFF           ", 105}, {"     [k]_Scissor ON/OFF        ", 107},
    {"   [Esc]_Exit                  ", 27},
};

// Keeps the two kinds of key apart in one menu value. Without it Up, code 101, would be the same
// number as the letter 'e'.
constexpr int SPECIAL_KEY_OFFSET = 256;

// What an entry or its key leaves behind: the fields, the GL switches and the redraws.
auto outcome() {
    // The tuple holds copies, so a result kept from earlier does not follow later changes to the
    // viewer. Fields left out, such as zoom and modifiers, are invisible to the comparisons: state
    // that an entry newly changes has to be added here. Floats compare exactly, which works
    // because both sides are reached by the same steps.
    return std::make_tuple(
        viewer.perspective, viewer.currentObject, viewer.autoSpin, viewer.detailLevel,
        viewer.showLines, viewer.filledFaces, viewer.smoothShading, viewer.antialiasing,
        viewer.transparency, viewer.eye[1], viewer.eye[2], viewer.up[1], viewer.up[2],
        viewer.spinAngle, viewer.frameRateIndex, viewer.lightFixedToCamera, viewer.infoOutput,
        viewer.scissorTest, glIsEnabled(GL_SCISSOR_TEST), glIsEnabled(GL_BLEND),
        glIsEnabled(GL_LINE_SMOOTH), glInt(GL_SHADE_MODEL), glFloats(GL_PROJECTION_MATRIX, 16),
        glFloats(GL_MODELVIEW_MATRIX, 16), glutSpy.idle, glutSpy.swaps, glutSpy.redisplays);
}

void pressTheKeyOf(int value) {
    // 357 becomes special key 101, while 112 goes to onKey as 'p'.
    if (value > SPECIAL_KEY_OFFSET) {
        onSpecialKey(value - SPECIAL_KEY_OFFSET, 0, 0);
    } else {
        onKey(static_cast<unsigned char>(value), 0, 0);
    }
}

} // namespace

// This one uses no ViewerTest fixture, so the menu has to exist before the test body runs.
TEST(Menu, HoldsTheTwentyOneLabelsAndValuesInOrder) {
    EXPECT_NE(glutGetMenu(), 0) << "the menu was created";
    EXPECT_EQ(glutGet(GLUT_MENU_NUM_ITEMS), 21);
    const std::vector<MenuEntryAdded>& added = menuEntriesAdded();
    // An ASSERT, because the loop indexes EXPECTED_MENU by the recorded count and a longer list
    // would read past its end.
    ASSERT_EQ(added.size(), std::size(EXPECTED_MENU));
    for (size_t i = 0; i < added.size(); ++i) {
        EXPECT_EQ(added[i].label, EXPECTED_MENU[i].label) << "entry " << i + 1;
        EXPECT_EQ(added[i].label.size(), 31u) << "entry " << i + 1;
        EXPECT_EQ(added[i].value, EXPECTED_MENU[i].value) << "entry " << i + 1;
    }
}

using MenuChoice = ViewerTest;

// Each entry, chosen in a fresh viewer and then its key pressed in another: the same report and
// the same outcome.
struct EntryCase {
    // Ends up in the name of the generated test, so it must be unique and made of letters or
    // digits.
    const char* name;
    int value;
    // The console lines expected, in order. An empty list means that the entry must print nothing.
    Lines report;
};

// Every menu entry but Escape, value 27. The reports hold only from the start state: detail level
// 16 gives 17 or 15, frame-rate index 4 gives 100fps one step up and 20fps one step down, and
// stepping back from the first object wraps to the last name.
const EntryCase ENTRY_CASES[] = {
    {"Perspective", 112, {"Ortogonal"}},
    {"NextObject", 99, {"BezierSurface"}},
    {"PreviousObject", 67, {VISTAL_OBJECT_NAMES.back()}},
    {"Spin", 114, {"Gira"}},
    {"MoreDetail", 43, {"Nivel de detalle: 17"}},
    {"LessDetail", 45, {"Nivel de detalle: 15"}},
    {"Lines", 108, {"Lineas"}},
    {"FilledFaces", 102, {"Sin Relleno"}},
    {"Smooth", 115, {"Facetado"}},
    {"Antialiasing", 97, {"Antialiasing"}},
    {"Transparency", 116, {"Transparencia"}},
    {"CameraUp", 357, {}},
    {"CameraDown", 359, {}},
    {"TurnLeft", 356, {}},
    {"TurnRight", 358, {}},
    {"FrameRateUp", 360, {"100fps"}},
    {"FrameRateDown", 361, {"20fps"}},
    {"FixedLight", 106, {"Luz fija en el espacio"}},
    {"Info", 105, {"Sin Info"}},
    {"Scissor", 107, {"Scissor"}},
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EntryCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const EntryCase& entry, std::ostream* out) {
    *out << entry.name << " (" << entry.value << ")";
}

class MenuEntryAsKey : public ViewerTest, public ::testing::WithParamInterface<EntryCase> {
  protected:
    // The console lines of one action in a viewer fresh from start-up, and what it left behind.
    template <typename Action> auto runFresh(Action act) {
        // Reset comes before the capture, so nothing printed by the reset counts as the action's
        // report. The redraw counts in outcome() are comparable only if both runs start from the
        // same state.
        resetViewer();
        ConsoleCapture capture;
        act();
        return std::make_pair(capture.lines(), outcome());
    }
};

TEST_P(MenuEntryAsKey, ActsExactlyAsItsKey) {
    const EntryCase& entry = GetParam();
    const auto [fromMenu, afterMenu] = runFresh([&] { onMenu(entry.value); });
    const auto [fromKey, afterKey] = runFresh([&] { pressTheKeyOf(entry.value); });
    // Both runs are held to the written report as well as to each other. Comparing them only with
    // each other would also pass if neither did anything.
    EXPECT_EQ(fromMenu, entry.report);
    EXPECT_EQ(fromKey, entry.report);
    EXPECT_EQ(afterMenu, afterKey);
}

INSTANTIATE_TEST_SUITE_P(EveryEntry, MenuEntryAsKey, ::testing::ValuesIn(ENTRY_CASES),
                         [](const ::testing::TestParamInfo<EntryCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MenuChoice, ArrowEntriesMoveTheCameraAndTurnTheObjectEachWay) {
    onMenu(357);
    EXPECT_GT(viewer.eye[1], 0.0f);
    onMenu(359);
    // The second step down is what takes the eye below zero, as the first only undoes the step up.
    // The turns work alike: -1, then two steps to 1.
    onMenu(359);
    EXPECT_LT(viewer.eye[1], 0.0f);
    onMenu(356);
    EXPECT_EQ(viewer.spinAngle, -1.0f);
    onMenu(358);
    onMenu(358);
    EXPECT_EQ(viewer.spinAngle, 1.0f);
    EXPECT_EQ(glutSpy.swaps, 0) << "like the keys, they redraw through the posted redisplay";
    // One redisplay for each of the six choices above.
    EXPECT_EQ(glutSpy.redisplays, 6);
}

TEST_F(MenuChoice, FrameRateEntriesStopAtTheEndsOfTheTable) {
    ConsoleCapture capture;
    viewer.frameRateIndex = 0;
    onMenu(360);
    EXPECT_EQ(viewer.frameRateIndex, 0);
    viewer.frameRateIndex = 11;
    onMenu(361);
    EXPECT_EQ(viewer.frameRateIndex, 11);
    // A step that is stopped at the end still reports the rate it stayed at.
    EXPECT_EQ(capture.lines(), (Lines{"1000fps", "5s/frame)"}));
}

TEST_F(MenuChoice, InfoEntryAcknowledgesBothWaysWhileTheOthersStaySilent) {
    ConsoleCapture capture;
    onMenu(105);
    // These six would each print a line with reporting on. Only the two choices of 105 around them
    // may show up in the capture.
    for (int value : {112, 99, 43, 108, 361, 107}) {
        onMenu(value);
    }
    onMenu(105);
    EXPECT_EQ(capture.lines(), (Lines{"Sin Info", "Info"}));
    EXPECT_FALSE(viewer.perspective) << "the silent entries still acted";
    // One step down from the start index 4, made by 361.
    EXPECT_EQ(viewer.frameRateIndex, 5);
}

TEST_F(MenuChoice, OtherValuesDoNothing) {
    ConsoleCapture capture;
    // 65 and 80 are keys, but the menu passes on only the lower-case values it offers.
    for (int value : {0, 1, 65, 80, 109, 255, 256, 355, 362, 1000, -1}) {
        onMenu(value);
    }
    EXPECT_TRUE(capture.lines().empty());
    // Neither count goes below zero, so a zero sum means that both are zero.
    EXPECT_EQ(glutSpy.swaps + glutSpy.redisplays, 0);
    // These two fields would have flipped had 65 or 80 been taken for 'a' or 'p'.
    EXPECT_FALSE(viewer.antialiasing);
    EXPECT_TRUE(viewer.perspective);
}

// While the menu is open, freeglut hands the keys to the window behind it. The exits are left out
// here: one that acted would end this process as a pass (the end-to-end tests press Escape).
TEST_F(MenuChoice, NoKeyActsWhileTheMenuIsOpenAndTheChosenEntryStillDoes) {
    const auto before = outcome();
    ConsoleCapture capture;
    onMenuStatus(GLUT_MENU_IN_USE, 240, 180);
    for (unsigned char key : {'l', 'P', 'r', '+', '-', 'c', 'C', 'i', 'h', 'k'}) {
        onKey(key, 0, 0);
    }
    for (int key : {GLUT_KEY_UP, GLUT_KEY_DOWN, GLUT_KEY_LEFT, GLUT_KEY_RIGHT, GLUT_KEY_PAGE_UP,
                    GLUT_KEY_PAGE_DOWN}) {
        onSpecialKey(key, 0, 0);
    }
    EXPECT_TRUE(capture.lines().empty());
    // The tuple includes the redraw counts, so a key that merely redrew would fail here too.
    EXPECT_EQ(outcome(), before);
    // GLUT reports the close before it runs the entry chosen.
    onMenuStatus(GLUT_MENU_NOT_IN_USE, 240, 180);
    onMenu('l');
    onKey('l', 0, 0);
    onSpecialKey(GLUT_KEY_PAGE_UP, 0, 0);
    // The entry switches the lines on, the key switches them off again, and Page Up steps from
    // index 4 to 3. Nothing pressed while the menu was open turns up late.
    EXPECT_EQ(capture.lines(), (Lines{"Lineas", "Sin Lineas", "100fps"}));
}
