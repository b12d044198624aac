// The words in which the console reports the viewer's settings besides the switches, and the
// overlay shows them: the level of detail and the frame interval. Kept in one place, as the
// switches' words are (core/switches.h), so that the window never says other than the console.
#pragma once

#include <string>

// "Nivel de detalle: 16".
std::string detailLevelText();

// The frame interval, "50fps" or "2s/frame)".
std::string frameRateText();
