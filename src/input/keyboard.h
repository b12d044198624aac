// Keyboard commands: each key toggles one mode or steps one setting, reports it and redraws.
#pragma once

void onKey(unsigned char key, int x, int y);
