// The drawing routines of the catalogue; each draws around the origin of the current frame.
#pragma once

void drawTeapot();
