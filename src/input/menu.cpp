#include "input/menu.h"

#include "core/switches.h"
#include "core/viewer_state.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/special_keys.h"

#include <GL/freeglut.h>
#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

constexpr int MENU_EXIT = 27;
constexpr int SPECIAL_KEY_OFFSET = 256; // menu values above it stand for special keys

constexpr int specialKeyEntry(int key) {
    return SPECIAL_KEY_OFFSET + key;
}

struct MenuEntry {
    const char* label;
    int value;
};

// A switch's entry, labelled in the switch's row; where the edition does not offer the switch,
// the menu has no such entry.
constexpr MenuEntry switchEntry(unsigned char key) {
    return {nullptr, key};
}

// Every label is 31 characters: the key right-aligned in eight, an underscore, the description.
// A value is the key's character, or a special key's code above SPECIAL_KEY_OFFSET. The menu
// acts on these values and on no other.
const MenuEntry MENU[] = {
    switchEntry('p'),
    {"     [c]_Objeto Siguiente      ", 'c'},
    {"     [C]_Objeto Anterior       ", 'C'},
    switchEntry('r'),
    {"     [+]_+Nivel de Detalle     ", '+'},
    {"     [-]_-Nivel de Detalle     ", '-'},
    switchEntry('l'),
    switchEntry('f'),
    switchEntry('s'),
    switchEntry('m'),
    switchEntry('a'),
    switchEntry('t'),
    {"    [Up]_Sube Camara           ", specialKeyEntry(GLUT_KEY_UP)},
    {"  [Down]_Baja Camara           ", specialKeyEntry(GLUT_KEY_DOWN)},
    {"  [Left]_Gira objeto           ", specialKeyEntry(GLUT_KEY_LEFT)},
    {" [Right]_Gira objeto           ", specialKeyEntry(GLUT_KEY_RIGHT)},
    {"  [PgUp]_Aumenta Framerate     ", specialKeyEntry(GLUT_KEY_PAGE_UP)},
    {"  [Pgdn]_Disminuye Framerate   ", specialKeyEntry(GLUT_KEY_PAGE_DOWN)},
    switchEntry('j'),
    switchEntry('i'),
    switchEntry('k'),
    {"   [Esc]_Exit                  ", MENU_EXIT},
};

// The entry's label in this edition, or nullptr where the edition leaves the entry out.
const char* labelOf(const MenuEntry& entry) {
    if (entry.label != nullptr) {
        return entry.label;
    }
    const Switch* s = findSwitch(static_cast<unsigned char>(entry.value));
    return s != nullptr ? s->menuLabel : nullptr;
}

bool isMenuValue(int value) {
    return std::any_of(std::begin(MENU), std::end(MENU), [&](const MenuEntry& entry) {
        return entry.value == value && labelOf(entry) != nullptr;
    });
}

} // namespace

void buildMenu() {
    glutCreateMenu(onMenu);
    for (const MenuEntry& entry : MENU) {
        if (const char* label = labelOf(entry)) {
            glutAddMenuEntry(label, entry.value);
        }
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
