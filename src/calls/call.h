// One GL, GLU or GLUT call as the viewer made it: the function and every argument as the call
// received it, kept so that it can be written out again as C.
#pragma once

#include <string>
#include <vector>

// How an argument is written back.
enum class ArgumentKind {
    INTEGER,   // GLint, GLsizei
    FLOAT,     // GLfloat
    DOUBLE,    // GLdouble
    ENUMERANT, // a GL or GLU name
    BOOLEAN,   // GL_TRUE or GL_FALSE
    PRIMITIVE, // glBegin's mode: the same numbers name other things elsewhere
    MASK,      // bits, written as their names joined by |
    ARRAY,     // the values read through a pointer
    OBJECT,    // a GLU quadric or NURBS renderer, by the name it was given
};

// The C type of an array's elements.
enum class ElementType { FLOATS, DOUBLES, INTS };

struct Argument {
    ArgumentKind kind = ArgumentKind::INTEGER;
    double value = 0.0; // every kind but ARRAY and OBJECT; a float or an int converts exactly

    ElementType elementType = ElementType::FLOATS; // ARRAY
    std::vector<double> values;                    // ARRAY
    std::vector<int> shape;                        // ARRAY: its extents, outermost first
    // ARRAY: the name of an array declared apart, empty for one written into the call; OBJECT.
    std::string name;

    bool operator==(const Argument&) const = default;
};

struct Call {
    const char* function = "";
    std::vector<Argument> arguments;
    // Where the call makes a GLU object: its C type and the name the object is given.
    const char* resultType = nullptr;
    std::string resultName;
    // `function` compares as a pointer: each recorded function passes its own name, so calls of
    // one function have the same pointer.
    bool operator==(const Call&) const = default;
};
