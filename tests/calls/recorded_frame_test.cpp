// The calls panel against the calls the frame made, as a spy on the GL, GLU and GLUT libraries saw
// them: for every catalogue entry in every state, the panel's lines with nothing shortened are the
// frame's calls, call for call and argument for argument, every array's values included; the view
// is the latest the viewer made; and the set-up and the state are the latest call of each
// setting the viewer made outside the frames. Built once per edition.
#include "calls/frame_cases.h"
#include "calls/gl_call_spy.h"
#include "support/gl_session.h"

#include "calls/call_record.h"
#include "core/camera.h"
#include "core/gl_settings.h"
#include "frame/frame.h"
#include "overlays/calls_panel_lines.h"

#include <GL/freeglut.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>

namespace {

// A call as the panel writes it, its arguments as written.
struct ListedArgument {
    std::vector<std::string> numbers; // a number, or an array's values in order
    std::string word;                 // an enumerant, a mask or a GLU object's name
};

struct ListedCall {
    std::string name;
    std::vector<ListedArgument> arguments;
    std::string made; // the name of the GLU object the call makes
    std::string text;
};

std::string trim(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// "a, (GLfloat[]){1, 2}, b" split at the commas outside braces and parentheses.
std::vector<std::string> splitArguments(const std::string& text) {
    std::vector<std::string> parts;
    int depth = 0;
    std::string part;
    for (char ch : text) {
        depth += (ch == '(' || ch == '{') - (ch == ')' || ch == '}');
        if (ch == ',' && depth == 0) {
            parts.push_back(trim(part));
            part.clear();
        } else {
            part += ch;
        }
    }
    if (!trim(part).empty()) {
        parts.push_back(trim(part));
    }
    return parts;
}

// "(GLfloat[4][3]){{1, 2, 3}, ...}": the numbers between the braces, in order.
ListedArgument parseArgument(const std::string& text) {
    ListedArgument argument;
    const size_t values = text.find("){");
    if (text.front() == '(' && values != std::string::npos) {
        std::string number;
        for (char ch : text.substr(values + 1)) {
            if (ch == '{' || ch == '}' || ch == ',' || ch == ' ') {
                if (!number.empty()) {
                    argument.numbers.push_back(number);
                }
                number.clear();
            } else {
                number += ch;
            }
        }
    } else if (std::isdigit(static_cast<unsigned char>(text[0])) != 0 || text[0] == '-') {
        argument.numbers.push_back(text);
    } else {
        argument.word = text;
    }
    return argument;
}

// "GLUquadric* quadric = gluNewQuadric();", "glFrontFace(GL_CW);".
::testing::AssertionResult parseCall(const std::string& line, ListedCall& call) {
    std::string text = line;
    call = ListedCall{};
    call.text = line;
    if (const size_t assignment = text.find(" = "); assignment != std::string::npos) {
        const size_t name = text.rfind(' ', assignment - 1);
        call.made = text.substr(name + 1, assignment - name - 1);
        text = text.substr(assignment + 3);
    }
    const size_t open = text.find('(');
    if (open == std::string::npos || text.size() < 2 || text.substr(text.size() - 2) != ");") {
        return ::testing::AssertionFailure() << "not a call: " << line;
    }
    call.name = text.substr(0, open);
    for (const std::string& part : splitArguments(text.substr(open + 1, text.size() - open - 3))) {
        call.arguments.push_back(parseArgument(part));
    }
    return ::testing::AssertionSuccess();
}

// A number read back as the library's type receives it: a GLfloat as C reads a float from the
// text, anything else as a double, where "0.1f" is the float 0.1 exactly.
bool sameNumber(const std::string& text, double made, bool floats) {
    char* end = nullptr;
    if (floats) {
        const float value = std::strtof(text.c_str(), &end);
        return *end == '\0' && value == float(made) && double(float(made)) == made;
    }
    if (text.back() == 'f') {
        const float value = std::strtof(text.c_str(), &end);
        return *end == 'f' && end[1] == '\0' && double(value) == made;
    }
    return std::strtod(text.c_str(), &end) == made && *end == '\0';
}

// An enumerant, or bits joined by " | ".
bool sameWord(const std::string& word, double made) {
    unsigned long bits = 0;
    for (size_t start = 0;;) {
        const size_t bar = word.find(" | ", start);
        double value = 0.0;
        if (!enumerantValue(word.substr(start, bar - start), value)) {
            return false;
        }
        bits |= (unsigned long)value;
        if (bar == std::string::npos) {
            return double(bits) == made;
        }
        start = bar + 3;
    }
}

// The GLU objects by the names the panel gives them and the addresses the library gave them: the
// same name always stands for the same object.
using ObjectNames = std::map<std::string, double>;

bool sameObject(const std::string& name, double made, ObjectNames& names) {
    const auto known = names.find(name);
    if (known == names.end()) {
        names[name] = made;
        return true;
    }
    return known->second == made;
}

// The first argument of every GLU call but gluLookAt is the object it works on.
bool isObjectArgument(const std::string& name, size_t index) {
    return index == 0 && name.rfind("glu", 0) == 0 &&
           std::isupper(static_cast<unsigned char>(name[3])) != 0 && name != "gluLookAt";
}

::testing::AssertionResult sameCall(const ListedCall& listed, const SpiedCall& made,
                                    ObjectNames& objects) {
    const auto differs = [&]() {
        return ::testing::AssertionFailure()
               << "listed " << listed.text << ", made " << made.name << " with other arguments";
    };
    if (listed.name != made.name || listed.arguments.size() != made.arguments.size()) {
        return ::testing::AssertionFailure() << "listed " << listed.text << ", made " << made.name
                                             << " with " << made.arguments.size() << " arguments";
    }
    if (!listed.made.empty() &&
        !sameObject(listed.made, double(reinterpret_cast<std::uintptr_t>(made.made)), objects)) {
        return differs();
    }
    for (size_t i = 0; i < listed.arguments.size(); ++i) {
        const ListedArgument& a = listed.arguments[i];
        const SpiedArgument& b = made.arguments[i];
        if (isObjectArgument(listed.name, i)) {
            if (a.word.empty() || !sameObject(a.word, b.values.at(0), objects)) {
                return differs();
            }
        } else if (!a.word.empty()) {
            if (b.values.size() != 1 || !sameWord(a.word, b.values[0])) {
                return differs();
            }
        } else {
            if (a.numbers.size() != b.values.size()) {
                return differs();
            }
            for (size_t k = 0; k < a.numbers.size(); ++k) {
                if (!sameNumber(a.numbers[k], b.values[k], b.floats)) {
                    return differs();
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult sameCalls(const std::vector<std::string>& listed,
                                     const std::vector<SpiedCall>& made, ObjectNames& objects) {
    for (size_t i = 0; i < std::max(listed.size(), made.size()); ++i) {
        if (i >= listed.size()) {
            return ::testing::AssertionFailure()
                   << "made but not listed: " << made[i].name << " (call " << i + 1 << ")";
        }
        if (i >= made.size()) {
            return ::testing::AssertionFailure() << "listed but not made: " << listed[i];
        }
        ListedCall call;
        if (auto parsed = parseCall(listed[i], call); !parsed) {
            return parsed;
        }
        if (auto same = sameCall(call, made[i], objects); !same) {
            return same << " (call " << i + 1 << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// The spy's log as the panel groups it: the last frame, from its clear to its swap; the view's
// calls as the last applyView made them, from its viewport to its redisplay; and every call made
// outside both and outside every attribute bracket, which sets the state a frame is drawn in.
struct SpiedLog {
    std::vector<SpiedCall> frame, view, settings;
};

SpiedLog splitLog(const std::vector<SpiedCall>& calls) {
    SpiedLog log;
    enum { OUTSIDE, IN_FRAME, IN_VIEW } where = OUTSIDE;
    int depth = 0;
    for (const SpiedCall& call : calls) {
        if (call.name == SWAP_MARK || call.name == REDISPLAY_MARK) {
            where = OUTSIDE;
            continue;
        }
        if (depth == 0 && call.name == "glClear") {
            where = IN_FRAME;
            log.frame.clear();
        } else if (where == OUTSIDE && depth == 0 && call.name == "glViewport") {
            where = IN_VIEW;
            log.view.clear();
        }
        if (where == IN_FRAME) {
            log.frame.push_back(call);
        } else if (where == IN_VIEW) {
            log.view.push_back(call);
        } else if (call.name == "glPushAttrib") {
            ++depth;
        } else if (call.name == "glPopAttrib") {
            --depth;
        } else if (depth == 0) {
            log.settings.push_back(call);
        }
    }
    return log;
}

// Which piece of state a call sets, as GL defines it: the function, glEnable and glDisable as
// one, and the arguments that select the piece (the capability, the hint's target, the light and
// its parameter).
std::string settingOf(const SpiedCall& call) {
    static const std::map<std::string, std::pair<std::string, size_t>> SELECTING = {
        {"glEnable", {"enable", 1}},       {"glDisable", {"enable", 1}},
        {"glHint", {"glHint", 1}},         {"glPolygonMode", {"glPolygonMode", 1}},
        {"glLightfv", {"glLightfv", 2}},   {"glLightModeli", {"glLightModeli", 1}},
        {"glMaterialfv", {"material", 2}}, {"glMateriali", {"material", 2}},
    };
    const auto known = SELECTING.find(call.name);
    std::string setting = known == SELECTING.end() ? call.name : known->second.first;
    const size_t selecting = known == SELECTING.end() ? 0 : known->second.second;
    for (size_t i = 0; i < selecting; ++i) {
        setting += " " + std::to_string(call.arguments[i].values.at(0));
    }
    return setting;
}

// The latest call of each setting, in the order they were made.
std::vector<SpiedCall> latestOfEachSetting(const std::vector<SpiedCall>& settings) {
    std::vector<SpiedCall> latest;
    for (const SpiedCall& call : settings) {
        std::erase_if(latest, [&](const SpiedCall& earlier) {
            return settingOf(earlier) == settingOf(call);
        });
        latest.push_back(call);
    }
    return latest;
}

std::vector<std::string> listedIn(const std::vector<CallsPanelLine>& lines,
                                  std::initializer_list<CallGroup> groups) {
    std::vector<std::string> texts;
    for (const CallsPanelLine& line : lines) {
        if (std::find(groups.begin(), groups.end(), line.group) != groups.end()) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

class RecordedFrame : public ViewerTest, public ::testing::WithParamInterface<FrameCase> {
  protected:
    // The spy's log and the record start together, from the start-up's settings and view.
    void SetUp() override {
        ViewerTest::SetUp();
        glutSpy.beforeSwap = [] { glCallSpy.calls.push_back({SWAP_MARK, {}, nullptr}); };
        glutSpy.afterRedisplay = [] { glCallSpy.calls.push_back({REDISPLAY_MARK, {}, nullptr}); };
        glCallSpy.calls.clear();
        resetCallRecord();
        setOpenGlDefaults();
        applyView();
    }
    void TearDown() override {
        glutSpy.beforeSwap = nullptr;
        glutSpy.afterRedisplay = nullptr;
        ViewerTest::TearDown();
    }
};

TEST_P(RecordedFrame, ListsTheCallsTheFrameMadeAndTheStateItWasDrawnIn) {
    selectObject(GetParam().object.c_str());
    GetParam().state->setUp();
    ASSERT_TRUE(renderRecordedFrame());
    const std::vector<CallsPanelLine> lines = unshortenedCallLines();
    const SpiedLog log = splitLog(glCallSpy.calls);
    ObjectNames objects;
    EXPECT_TRUE(sameCalls(listedIn(lines, {CallGroup::OBJECT}), log.frame, objects)) << "the frame";
    EXPECT_TRUE(sameCalls(listedIn(lines, {CallGroup::PROJECTION, CallGroup::CAMERA_AND_LIGHT}),
                          log.view, objects))
        << "the view";
    EXPECT_TRUE(sameCalls(listedIn(lines, {CallGroup::SET_UP, CallGroup::STATE}),
                          latestOfEachSetting(log.settings), objects))
        << "the set-up and the state";
    // The spy reads a number as well as a name, so an enumerant missing from the panel's names
    // would pass the comparisons above: written as a number, it is a line no student can read.
    for (const CallsPanelLine& line : lines) {
        EXPECT_EQ(line.text.find("0x"), std::string::npos)
            << "a value without its name: " << line.text;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEntry, RecordedFrame, ::testing::ValuesIn(everyEntryInEveryState()),
                         [](const auto& info) { return caseName(info.param); });

} // namespace
