// The right-button menu that mirrors the keys.
#pragma once

void buildMenu();
void onMenu(int value);
