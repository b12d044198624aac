// What one edition of the viewer is: the settings in which the two programs differ.
// The shared code reads EDITION; each program links exactly one definition of it.
#pragma once

#include <GL/gl.h>

struct Material {
    GLfloat ambient[4];
    GLfloat diffuse[4];
    GLfloat specular[4];
    GLint shininess;
};

struct CatalogueEntry {
    const char* name;
    void (*draw)();
};

struct Edition {
    const char* programName; // the file names of saved pictures and the usage start with it
    const char* summary;     // what the program is, in one line of its usage

    const CatalogueEntry* catalogue;
    int objectCount;

    int defaultDetailLevel;
    GLfloat lightAmbient[4];
    GLfloat lightSpecular[4];
    Material frontMaterial;
    Material backMaterial;

    // The m key switches between material and colour-tracked lighting (its menu entry with it);
    // start-up then also sets the light's specular colour and prepares glColorMaterial.
    bool colorMaterialSwitch;
    bool drainsGlErrors;
    bool cullsSphereAndFinger;
    bool litCube;
};

extern const Edition EDITION;
