#include "input/menu.h"

#include "core/viewer_state.h"
#include "editions/edition.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/special_keys.h"

#include <GL/freeglut.h>
#include <cstdlib>

namespace {

constexpr int MENU_EXIT = 27;
constexpr int SPECIAL_KEY_OFFSET = 256; // menu values above it stand for special keys

constexpr int specialKeyEntry(int key) {
    return SPECIAL_KEY_OFFSET + key;
}

// Every label is 31 characters: the key right-aligned in eight, an underscore, the description.
// A value is the key's character, or a special key's code above SPECIAL_KEY_OFFSET. The menu
// acts on these values and on no other.
const MenuEntry COMMON_MENU[] = {
    {"     [p]_Perspectiva/Ortogonal ", 'p'},
    {"     [c]_Objeto Siguiente      ", 'c'},
    {"     [C]_Objeto Anterior       ", 'C'},
    {"     [r]_Rota                  ", 'r'},
    {"     [+]_+Nivel de Detalle     ", '+'},
    {"     [-]_-Nivel de Detalle     ", '-'},
    {"     [l]_Lineas                ", 'l'},
    {"     [f]_Caras Rellenas        ", 'f'},
    {"     [s]_Suave/Facetado        ", 's'},
    {"     [a]_Antialiasing          ", 'a'},
    {"     [t]_Transparencia         ", 't'},
    {"    [Up]_Sube Camara           ", specialKeyEntry(GLUT_KEY_UP)},
    {"  [Down]_Baja Camara           ", specialKeyEntry(GLUT_KEY_DOWN)},
    {"  [Left]_Gira objeto           ", specialKeyEntry(GLUT_KEY_LEFT)},
    {" [Right]_Gira objeto           ", specialKeyEntry(GLUT_KEY_RIGHT)},
    {"  [PgUp]_Aumenta Framerate     ", specialKeyEntry(GLUT_KEY_PAGE_UP)},
    {"  [Pgdn]_Disminuye Framerate   ", specialKeyEntry(GLUT_KEY_PAGE_DOWN)},
    {"     [j]_Luz fija ON/OFF       ", 'j'},
    {"     [i]_Info ON/OFF           ", 'i'},
    {"     [k]_Scissor ON/OFF        ", 'k'},
    {"   [Esc]_Exit                  ", MENU_EXIT},
};

constexpr int COMMON_MENU_SIZE = sizeof COMMON_MENU / sizeof COMMON_MENU[0];

void addEntry(const MenuEntry& entry) {
    glutAddMenuEntry(entry.label, entry.value);
}

bool isMenuValue(int value) {
    for (const MenuEntry& entry : COMMON_MENU) {
        if (entry.value == value) {
            return true;
        }
    }
    return EDITION.extraMenuEntry != nullptr && value == EDITION.extraMenuEntry->value;
}

} // namespace

void buildMenu() {
    glutCreateMenu(onMenu);
    for (int i = 0; i < COMMON_MENU_SIZE; ++i) {
        if (EDITION.extraMenuEntry != nullptr && i == EDITION.extraMenuPosition) {
            addEntry(*EDITION.extraMenuEntry);
        }
        addEntry(COMMON_MENU[i]);
    }
    glutAttachMenu(GLUT_RIGHT_BUTTON);
    glutMenuStatusFunc(onMenuStatus);
}

// freeglut hands the keys pressed while the menu is open to the window behind it, where Escape,
// the reflex that closes a menu, would end the program: the keys wait for the menu to close.
// GLUT reports the close before it runs the chosen entry, so the entries still act. A drag under
// way when the menu opens never sees its release, which goes to the menu: it ends here instead.
void onMenuStatus(int status, int, int) {
    viewer.menuInUse = status == GLUT_MENU_IN_USE;
    if (viewer.menuInUse) {
        endDrag();
    }
}

// The exit entry does not ask for modifiers, unlike the Escape key.
void onMenu(int value) {
    if (!isMenuValue(value)) {
        return;
    }
    if (value == MENU_EXIT) {
        std::exit(0);
    } else if (value > SPECIAL_KEY_OFFSET) {
        onSpecialKey(value - SPECIAL_KEY_OFFSET, 0, 0);
    } else {
        onKey(static_cast<unsigned char>(value), 0, 0);
    }
}
