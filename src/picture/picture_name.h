// The name a saved picture is given: the program, the object and the local time of the save.
#pragma once

#include <ctime>
#include <string>

// "vistal-Plano_Movil-20261224-143005": the object's name as a file name may hold it.
std::string pictureBaseName(const std::string& program, const std::string& object,
                            std::time_t when);

// Letters and digits, '-' and '_' stay; anything else, a space or a slash, becomes '_'.
std::string fileNameSafe(const std::string& text);
