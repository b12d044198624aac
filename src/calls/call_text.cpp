/*
 * Turns recorded calls and their arguments into C source text. callText writes the result, the
 * function and the arguments; argumentText picks the form by the argument's kind, and arrays go on
 * to a name or to braces filled by nestedValues. The CallWriting value is handed down the chain
 * and changes only how arrays and results are written. Numbers are held as doubles and pass
 * through shortest, which searches for the text, or through integerText.
 */
#include "calls/call_text.h"

#include "calls/gl_names.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// The shortest text that reads back as the same value: a whole number as one, anything else with
// the fewest significant digits that give it back (as to_chars would, which not every C++
// library has for floating point).
template <typename T> T readBack(const char* text);
// Parsed straight to float: read as a double, "0.1" would not equal the widened float 0.1f and the
// search would run on to more digits.
template <> float readBack<float>(const char* text) {
    return std::strtof(text, nullptr);
}
template <> double readBack<double>(const char* text) {
    return std::strtod(text, nullptr);
}

template <typename T> std::string shortest(T value) {
    // Minus zero equals its own truncation and would come out as "-0", which C reads as an integer
    // zero without the sign.
    if (value == 0 && std::signbit(value)) {
        return "-0.0";
    }
    char text[40];
    // Below 1e15 a whole number has at most 15 digits and is written without a point, 8.0 as "8".
    // Larger ones go to the loop and come out with an exponent where that is shorter.
    if (value == std::trunc(value) && std::fabs(value) < T(1e15)) {
        std::snprintf(text, sizeof text, "%.0f", double(value));
        return text;
    }
    // For 0.25 one digit gives "0.2", which reads back as another value; two digits give "0.25"
    // and the loop stops. If nothing compares equal, as with a NaN, the text of the last round
    // stands.
    for (int digits = 1; digits <= std::numeric_limits<T>::max_digits10; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, double(value));
        if (readBack<T>(text) == value) {
            break;
        }
    }
    return text;
}

std::string integerText(double value) {
    return std::to_string((long long)value);
}

std::string elementText(ElementType type, double value) {
    switch (type) {
    case ElementType::FLOATS:
        return floatText(float(value));
    case ElementType::DOUBLES:
        return doubleText(value);
    case ElementType::INTS:
        return integerText(value);
    }
    return "";
}

// Recurses one level per dimension while `next`, shared by all levels, walks the flat values in
// order. With the shape 2, 2, 3 the element [1][0][2] is value 8. The shape needs at least one
// extent, and their product must not exceed the number of values.
std::string nestedValues(const Argument& array, size_t dimension, size_t& next) {
    std::string text = "{";
    for (int i = 0; i < array.shape[dimension]; ++i) {
        text += i == 0 ? "" : ", ";
        if (dimension + 1 < array.shape.size()) {
            text += nestedValues(array, dimension + 1, next);
        } else {
            text += elementText(array.elementType, array.values[next++]);
        }
    }
    return text + "}";
}

std::string namedArrayText(const Argument& array, CallWriting writing) {
    std::string text = array.name;
    if (writing == CallWriting::IN_PROGRAM) {
        // The name of a one-dimensional array already turns into a pointer to its first element;
        // that of a nested one would give a pointer to a row, hence the address and zeros below.
        if (array.shape.size() == 1) {
            return text;
        }
        text = "&" + text;
    }
    for (int extent : array.shape) {
        // Piece by piece: g++ 12 warns falsely (-Wrestrict) about "[" + std::string once it
        // inlines the sum, as it does when building for Windows.
        text += '[';
        text += writing == CallWriting::IN_PANEL ? std::to_string(extent) : "0";
        text += ']';
    }
    return text;
}

// "(GLfloat[]){1, 2, 3}"; one declared apart, in full, with its shape: "(GLfloat[2][3]){...}".
// Piece by piece, as namedArrayText is built.
std::string arrayLiteral(const Argument& array) {
    std::string text = "(";
    text += elementTypeName(array.elementType);
    if (array.name.empty()) {
        text += "[]";
    } else {
        for (int extent : array.shape) {
            text += '[';
            text += std::to_string(extent);
            text += ']';
        }
    }
    text += ')';
    text += arrayValuesText(array);
    return text;
}

} // namespace

std::string floatText(float value) {
    return shortest(value);
}

std::string doubleText(double value) {
    std::string asDouble = shortest(value);
    // The widened float 0.1f needs 17 digits as a double but is "0.1f" here. A whole number such
    // as 2 stays "2": "2f", which is not C, is longer and so loses.
    if (double(float(value)) == value) {
        std::string asFloat = shortest(float(value)) + "f";
        if (asFloat.size() < asDouble.size()) {
            return asFloat;
        }
    }
    return asDouble;
}

const char* elementTypeName(ElementType type) {
    switch (type) {
    case ElementType::FLOATS:
        return "GLfloat";
    case ElementType::DOUBLES:
        return "GLdouble";
    case ElementType::INTS:
        return "GLint";
    }
    return "";
}

std::string arrayValuesText(const Argument& array) {
    size_t next = 0;
    return nestedValues(array, 0, next);
}

std::string argumentText(const Argument& argument, CallWriting writing) {
    switch (argument.kind) {
    case ArgumentKind::INTEGER:
        return integerText(argument.value);
    case ArgumentKind::FLOAT:
        return floatText(float(argument.value));
    case ArgumentKind::DOUBLE:
        return doubleText(argument.value);
    case ArgumentKind::ENUMERANT:
        return enumerantName(GLenum(argument.value));
    case ArgumentKind::BOOLEAN:
        return argument.value != 0.0 ? "GL_TRUE" : "GL_FALSE";
    case ArgumentKind::PRIMITIVE:
        return primitiveName(GLenum(argument.value));
    case ArgumentKind::MASK:
        return maskName(GLbitfield(argument.value));
    case ArgumentKind::ARRAY:
        // An array without a name has no declaration to refer to, so its values are written in the
        // call in whatever writing.
        if (!argument.name.empty() && writing != CallWriting::IN_FULL) {
            return namedArrayText(argument, writing);
        }
        return arrayLiteral(argument);
    case ArgumentKind::OBJECT:
        return argument.name;
    }
    return "";
}

// In a program, the objects are declared apart, where the frame's drawing starts.
std::string callText(const Call& call, CallWriting writing) {
    std::string text;
    if (call.resultType != nullptr) {
        // The panel shows "GLUquadric* quadric = gluNewQuadric();", the program only "quadric =
        // gluNewQuadric();", as writeObjects has declared the variable.
        text = writing != CallWriting::IN_PROGRAM ? std::string(call.resultType) + " " : "";
        text += call.resultName + " = ";
    }
    text += std::string(call.function) + "(";
    for (size_t i = 0; i < call.arguments.size(); ++i) {
        text += (i == 0 ? "" : ", ") + argumentText(call.arguments[i], writing);
    }
    return text + ");";
}
