// The right-button menu that mirrors the keys.
#pragma once

void buildMenu();
void onMenu(int value);

// GLUT's menu status callback: whether the menu is open (GLUT_MENU_IN_USE) or has closed.
void onMenuStatus(int status, int x, int y);
