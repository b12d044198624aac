/*
 * Builds the text of a complete C program out of the recorded groups. frameProgram writes its
 * parts into one stream in the order C needs them: the comment, the GLUT header with the GL types,
 * the named arrays, display, and main, which refers to display. The calls themselves are worded by
 * callText in its IN_PROGRAM form, which relies on writeArrays and writeObjects having declared
 * the names it uses. Nothing is kept between calls.
 */
#include "calls/frame_program.h"

#include "calls/call_text.h"
#include "calls/gl_names.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr const char* INDENT = "    ";

// A C string literal: backslashes and quotes escaped.
std::string quoted(const std::string& text) {
    std::string literal = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') {
            literal += '\\';
        }
        literal += c;
    }
    return literal + "\"";
}

constexpr size_t COMMENT_WIDTH = 80;

// The words of a paragraph in lines of at most COMMENT_WIDTH characters, " * " before each.
std::vector<std::string> wrapped(const std::string& paragraph) {
    std::vector<std::string> lines{""};
    std::istringstream words(paragraph);
    for (std::string word; words >> word;) {
        // The 3 is the " * " before the line and the 1 the space before the word: 70 characters
        // and a word of 6 make exactly 80 and stay together, a word of 7 starts a new line. A word
        // too long for any line is put on its own, uncut.
        if (!lines.back().empty() && 3 + lines.back().size() + 1 + word.size() > COMMENT_WIDTH) {
            lines.emplace_back();
        }
        lines.back() += (lines.back().empty() ? "" : " ") + word;
    }
    // A paragraph without words still gives one empty line, so an empty element of `about` shows
    // as a blank comment line.
    return lines;
}

void writeComment(std::ostream& out, const std::vector<std::string>& paragraphs) {
    out << "/*\n";
    for (const std::string& paragraph : paragraphs) {
        for (const std::string& line : wrapped(paragraph)) {
            out << " * " << line << "\n";
        }
    }
    out << " */\n";
}

// The arrays declared apart, each once: GLU takes its arrays as writable, so they are not const.
void writeArrays(std::ostream& out, const std::vector<RecordedGroup>& record) {
    std::vector<std::string> written;
    for (const RecordedGroup& group : record) {
        for (const Call& call : group.calls) {
            for (const Argument& argument : call.arguments) {
                // Arrays without a name are skipped because callText writes their values inside
                // the call. The name is enough to spot a repeat, since arrayName gives different
                // contents of a frame different names.
                if (argument.kind != ArgumentKind::ARRAY || argument.name.empty() ||
                    std::count(written.begin(), written.end(), argument.name) != 0) {
                    continue;
                }
                written.push_back(argument.name);
                out << "static " << elementTypeName(argument.elementType) << " " << argument.name;
                for (int extent : argument.shape) {
                    out << "[" << extent << "]";
                }
                out << " = " << arrayValuesText(argument) << ";\n";
            }
        }
    }
    if (!written.empty()) {
        out << "\n";
    }
}

// The GLU objects, each name declared once where the drawing starts: "GLUquadric *quadric;".
void writeObjects(std::ostream& out, const std::vector<RecordedGroup>& record) {
    std::vector<std::string> declared;
    for (const RecordedGroup& group : record) {
        for (const Call& call : group.calls) {
            // A name can be made twice, when an object is deleted and its name given to the next
            // one; the program then assigns the one variable again.
            if (call.resultType == nullptr ||
                std::count(declared.begin(), declared.end(), call.resultName) != 0) {
                continue;
            }
            declared.push_back(call.resultName);
            std::string type = call.resultType;
            // Drops the star so that it can be written next to the name; the type must therefore
            // end in one.
            type.pop_back(); // "GLUquadric*"
            out << INDENT << type << " *" << call.resultName << ";\n";
        }
    }
    if (!declared.empty()) {
        out << "\n";
    }
}

// The whole record goes into display, set-up and state included, so the program sets them again at
// each redraw.
void writeDisplay(std::ostream& out, const std::vector<RecordedGroup>& record) {
    out << "static void display(void)\n{\n";
    writeObjects(out, record);
    for (const RecordedGroup& group : record) {
        if (group.calls.empty()) {
            continue;
        }
        out << INDENT << "/* " << callGroupHeading(group.group) << " */\n";
        for (const Call& call : group.calls) {
            out << INDENT << callText(call, CallWriting::IN_PROGRAM) << "\n";
        }
        out << "\n";
    }
    out << INDENT << "glutSwapBuffers();\n}\n\n";
}

// The order matters to GLUT: the display mode, position and size apply to windows created after
// them, and the display function is attached to the current window, so it follows
// glutCreateWindow.
void writeMain(std::ostream& out, const ProgramWindow& window) {
    out << "int main(int argc, char **argv)\n{\n"
        << INDENT << "glutInit(&argc, argv);\n"
        << INDENT << "glutInitDisplayMode(" << displayModeName(window.displayMode) << ");\n"
        << INDENT << "glutInitWindowPosition(" << window.x << ", " << window.y << ");\n"
        << INDENT << "glutInitWindowSize(" << window.width << ", " << window.height << ");\n"
        << INDENT << "glutCreateWindow(" << quoted(window.title) << ");\n"
        << INDENT << "glutDisplayFunc(display);\n"
        << INDENT << "glutMainLoop();\n"
        << INDENT << "return 0;\n}\n";
}

} // namespace

std::string frameProgram(const std::vector<RecordedGroup>& record, const ProgramWindow& window,
                         const std::vector<std::string>& about) {
    std::ostringstream out;
    writeComment(out, about);
    out << "#include <GL/glut.h>\n\n";
    writeArrays(out, record);
    writeDisplay(out, record);
    writeMain(out, window);
    return out.str();
}
