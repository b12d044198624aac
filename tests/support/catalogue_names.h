// The catalogue of each program as its console names the entries, in order: what the catalogue
// tests step through and what the soak takes for an object's name.
#pragma once

#include <cctype>
#include <string>
#include <vector>

// A name as a test's name may hold it: letters and digits, with _ for anything else
// ("Plano_Movil").
inline std::string testNamePart(std::string name) {
    for (char& c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            c = '_';
        }
    }
    return name;
}

inline const std::vector<std::string> VISTAL_OBJECT_NAMES = {
    "Teapot", "BezierSurface", "NurbsSurface", "BezierCurve", "ColorCube", "Dedo",       "Esfera",
    "Disco",  "Cono",          "Cilindro",     "Rectangulo",  "Cubo",      "Plano Movil"};

// The colour-material edition has no disk.
inline const std::vector<std::string> COLORMAT_OBJECT_NAMES = {
    "Teapot", "BezierSurface", "NurbsSurface", "BezierCurve", "ColorCube", "Dedo",
    "Esfera", "Cono",          "Cilindro",     "Rectangulo",  "Cubo",      "Plano Movil"};
