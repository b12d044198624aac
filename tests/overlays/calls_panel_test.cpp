// The calls panel against the real frame: for every catalogue entry and a table of states set by
// real keys, drags, wheel notches and reshapes, every call the panel lists is made with the listed
// arguments, in the listed order; the state calls are the ones in effect when the frame is drawn.
// Built once per edition.
#include "support/gl_session.h"

#include "core/frame_loop.h"
#include "core/startup.h"
#include "core/viewer_state.h"
#include "editions/edition.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "input/special_keys.h"
#include "overlays/calls_text.h"
#include "overlays/gl_call_spy.h"

#include <GL/freeglut.h>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

// A call as the panel lists it; an argument with no numbers is a placeholder that stands for
// data (a quadric, an array shortened to its name and shape) and matches any.
struct ListedCall {
    std::string name;
    std::vector<CallArgument> arguments;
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

bool parseNumber(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0';
}

// The placeholders the panel writes for data: the GLU objects, and arrays as name[n][m].
bool isPlaceholder(const std::string& text) {
    if (text == "quadric" || text == "renderer") {
        return true;
    }
    const size_t bracket = text.find('[');
    return bracket != std::string::npos && bracket > 0 && std::isalpha(text[0]) &&
           text.back() == ']' && text.find('(') == std::string::npos;
}

::testing::AssertionResult parseArgument(const std::string& text, CallArgument& argument) {
    double value = 0.0;
    if (parseNumber(text, value) || enumerantValue(text, value)) {
        argument = {value};
        return ::testing::AssertionSuccess();
    }
    if (isPlaceholder(text)) {
        argument = {};
        return ::testing::AssertionSuccess();
    }
    const size_t open = text.find("[]){");
    if (text.front() == '(' && open != std::string::npos && text.back() == '}') {
        argument.clear();
        for (const std::string& part :
             splitArguments(text.substr(open + 4, text.size() - open - 5))) {
            if (!parseNumber(part, value)) {
                return ::testing::AssertionFailure() << "not a number: " << part;
            }
            argument.push_back(value);
        }
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "an argument the test cannot read: " << text;
}

// "GLUquadric* quadric = gluNewQuadric();" and "glFrontFace(GL_CW);"; comments are skipped.
::testing::AssertionResult parseCalls(const CallLines& lines, std::vector<ListedCall>& calls) {
    for (const std::string& line : lines) {
        if (line.rfind("/*", 0) == 0) {
            continue;
        }
        std::string text = line;
        if (const size_t assignment = text.find(" = "); assignment != std::string::npos) {
            text = text.substr(assignment + 3);
        }
        const size_t open = text.find('(');
        if (open == std::string::npos || text.size() < 2 || text.substr(text.size() - 2) != ");") {
            return ::testing::AssertionFailure() << "not a call: " << line;
        }
        ListedCall call{text.substr(0, open), {}, line};
        for (const std::string& part :
             splitArguments(text.substr(open + 1, text.size() - open - 3))) {
            CallArgument argument;
            if (auto parsed = parseArgument(part, argument); !parsed) {
                return parsed << " in " << line;
            }
            call.arguments.push_back(argument);
        }
        calls.push_back(call);
    }
    return ::testing::AssertionSuccess();
}

bool near(double listed, double made) {
    return std::abs(listed - made) <= 1e-5 * std::max(1.0, std::abs(made));
}

bool matches(const ListedCall& listed, const RecordedCall& made) {
    if (listed.name != made.name || listed.arguments.size() != made.arguments.size()) {
        return false;
    }
    for (size_t i = 0; i < listed.arguments.size(); ++i) {
        const CallArgument& a = listed.arguments[i];
        const CallArgument& b = made.arguments[i];
        if (a.empty()) {
            continue; // a placeholder for data
        }
        if (a.size() != b.size()) {
            return false;
        }
        for (size_t k = 0; k < a.size(); ++k) {
            if (!near(a[k], b[k])) {
                return false;
            }
        }
    }
    return true;
}

std::string describe(const RecordedCall& call) {
    std::string text = call.name + "(";
    for (size_t i = 0; i < call.arguments.size(); ++i) {
        text += i == 0 ? "" : ", ";
        if (call.arguments[i].size() == 1) {
            text += callArgument(call.arguments[i][0]);
        } else {
            text += "{";
            for (size_t k = 0; k < call.arguments[i].size(); ++k) {
                text += (k == 0 ? "" : ", ") + callArgument(call.arguments[i][k]);
            }
            text += "}";
        }
    }
    return text + ")";
}

// The calls the viewer made outside the frames (start-up, keys, the view) and those of the last
// frame, which runs from its glClear to its swap.
struct Log {
    std::vector<RecordedCall> outside;
    std::vector<RecordedCall> lastFrame;
};

Log splitLog(const std::vector<RecordedCall>& calls) {
    Log log;
    bool inFrame = false;
    for (const RecordedCall& call : calls) {
        if (call.name == "glClear") {
            inFrame = true;
            log.lastFrame.clear();
        } else if (call.name == SWAP_MARK) {
            inFrame = false;
        } else if (inFrame) {
            log.lastFrame.push_back(call);
        } else {
            log.outside.push_back(call);
        }
    }
    return log;
}

// The view's calls, made by the reshape and applyView last: walking back from the frame, the
// latest call of each listed name has the listed arguments, in the listed order.
::testing::AssertionResult madeLastInOrder(const std::vector<ListedCall>& listed,
                                           const std::vector<RecordedCall>& made) {
    size_t cursor = made.size();
    for (auto call = listed.rbegin(); call != listed.rend(); ++call) {
        size_t i = cursor;
        while (i > 0 && made[i - 1].name != call->name) {
            --i;
        }
        if (i == 0) {
            return ::testing::AssertionFailure() << call->text << " was not made before the frame";
        }
        if (!matches(*call, made[i - 1])) {
            return ::testing::AssertionFailure()
                   << call->text << " listed, " << describe(made[i - 1]) << " made";
        }
        cursor = i - 1;
    }
    return ::testing::AssertionSuccess();
}

bool isEnableOrDisable(const std::string& name) {
    return name == "glEnable" || name == "glDisable";
}

// What a state call sets: a capability, a hint's target, or the state its function alone sets.
std::string settingOf(const std::string& name, const std::vector<CallArgument>& arguments) {
    if (isEnableOrDisable(name)) {
        return "capability " + callArgument(arguments.at(0).at(0));
    }
    if (name == "glHint") {
        return "hint " + callArgument(arguments.at(0).at(0));
    }
    return name;
}

// The state calls are made at start-up and by the keys, in whatever order the user pressed them:
// each is the latest call that sets its setting before the frame, and a capability is as listed
// in GL itself when the frame starts.
::testing::AssertionResult inEffect(const std::vector<ListedCall>& listed,
                                    const std::vector<RecordedCall>& made,
                                    const std::vector<std::pair<GLenum, bool>>& capabilities) {
    for (const ListedCall& call : listed) {
        const std::string setting = settingOf(call.name, call.arguments);
        auto latest = made.rend();
        for (auto m = made.rbegin(); m != made.rend(); ++m) {
            if (settingOf(m->name, m->arguments) == setting) {
                latest = m;
                break;
            }
        }
        if (isEnableOrDisable(call.name)) {
            const GLenum capability = GLenum(call.arguments[0][0]);
            for (const auto& [cap, enabled] : capabilities) {
                if (cap == capability && enabled != (call.name == "glEnable")) {
                    return ::testing::AssertionFailure() << call.text << " listed, GL disagrees";
                }
            }
            if (latest == made.rend()) {
                continue; // never set by the viewer: GL's own initial value, checked above
            }
        } else if (latest == made.rend()) {
            return ::testing::AssertionFailure() << call.text << " was never made";
        }
        if (!matches(call, *latest)) {
            return ::testing::AssertionFailure()
                   << call.text << " listed, " << describe(*latest) << " in effect";
        }
    }
    return ::testing::AssertionSuccess();
}

// The object's calls: made in the frame, in the listed order.
::testing::AssertionResult madeInOrder(const std::vector<ListedCall>& listed,
                                       const std::vector<RecordedCall>& made) {
    size_t next = 0;
    for (const ListedCall& call : listed) {
        while (next < made.size() && !matches(call, made[next])) {
            ++next;
        }
        if (next == made.size()) {
            return ::testing::AssertionFailure()
                   << call.text << " is not made in the frame after the calls listed before it";
        }
        ++next;
    }
    return ::testing::AssertionSuccess();
}

void keys(const char* sequence) {
    for (const char* key = sequence; *key != '\0'; ++key) {
        onKey(static_cast<unsigned char>(*key), 0, 0);
    }
}

// One step of the real key from the level next to it, rather than one frame for every level.
void detailLevel(int level) {
    const bool down = level == 1;
    viewer.detailLevel = down ? level + 1 : level - 1;
    onKey(down ? '-' : '+', 0, 0);
    ASSERT_EQ(viewer.detailLevel, level);
}

void wheelNotchIn() {
    onMouse(3, GLUT_DOWN, 200, 200);
    onMouse(3, GLUT_UP, 200, 200);
}

void orbitDrag() {
    onMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 240, 180);
    onMotion(280, 150);
    onMouse(GLUT_LEFT_BUTTON, GLUT_UP, 280, 150);
}

struct StateCase {
    const char* name;
    std::function<void()> apply;
};

const StateCase STATE_CASES[] = {
    {"start", [] {}},
    {"p", [] { keys("p"); }},
    {"f", [] { keys("f"); }},
    {"l", [] { keys("l"); }},
    {"lines alone", [] { keys("lf"); }},
    {"s", [] { keys("s"); }},
    {"a", [] { keys("a"); }},
    {"t", [] { keys("t"); }},
    {"k", [] { keys("k"); }},
    {"j after a spin",
     [] {
         onSpecialKey(GLUT_KEY_LEFT, 0, 0);
         keys("j");
     }},
    {"m, with lines", [] { keys("ml"); }},
    {"detail 1", [] { detailLevel(1); }},
    {"detail 16", [] { detailLevel(16); }},
    {"the highest detail", [] { detailLevel(MAX_DETAIL_LEVEL); }},
    {"wheel zoom", wheelNotchIn},
    {"camera up", [] { onSpecialKey(GLUT_KEY_UP, 0, 0); }},
    {"orbit drag", orbitDrag},
    {"resize", [] { onReshape(640, 300); }},
    {"k then resize, ortho",
     [] {
         keys("kp");
         onReshape(333, 517);
     }},
    {"everything switched", [] { keys("lastkjmp"); }},
};

using CallsPanel = ViewerTest;

void checkFrameAgainstPanel(int entry, const StateCase& state) {
    ConsoleCapture quiet;
    // The c key draws the object it selects outside a frame: the selection is made first.
    for (int i = 0; i < entry; ++i) {
        onKey('c', 0, 0);
    }
    glCallSpy = GlCallSpy();
    glCallSpy.recording = true;
    setOpenGlDefaults();
    onReshape(viewer.windowWidth, viewer.windowHeight);
    state.apply();
    std::vector<std::pair<GLenum, bool>> capabilities;
    for (GLenum capability : {GL_POLYGON_OFFSET_FILL, GL_POINT_SMOOTH, GL_LINE_SMOOTH,
                              GL_POLYGON_SMOOTH, GL_BLEND, GL_SCISSOR_TEST, GL_COLOR_MATERIAL}) {
        capabilities.emplace_back(capability, glIsEnabled(capability) == GL_TRUE);
    }
    // A frame lays its panels out before it draws, and the finger's pose moves on as it draws.
    glCallSpy.recording = false;
    const std::vector<CallGroup> groups = callGroups();
    glCallSpy.recording = true;
    renderFrame();
    glCallSpy.recording = false;
    const Log log = splitLog(glCallSpy.calls);

    ASSERT_EQ(groups.size(), 4u);
    std::vector<ListedCall> view, stateCalls, object;
    ASSERT_TRUE(parseCalls(groups[0].calls, view));
    ASSERT_TRUE(parseCalls(groups[1].calls, view));
    ASSERT_TRUE(parseCalls(groups[2].calls, stateCalls));
    ASSERT_TRUE(parseCalls(groups[3].calls, object));
    EXPECT_TRUE(madeLastInOrder(view, log.outside)) << "projection, camera and light";
    EXPECT_TRUE(inEffect(stateCalls, log.outside, capabilities)) << "state";
    EXPECT_FALSE(object.empty()) << "the object lists its calls";
    EXPECT_TRUE(madeInOrder(object, log.lastFrame)) << groups[3].heading;
}

} // namespace

TEST_F(CallsPanel, ListsTheCallsEveryEntryMakesInEveryState) {
    for (int entry = 0; entry < EDITION.objectCount; ++entry) {
        for (const StateCase& state : STATE_CASES) {
            SCOPED_TRACE(std::string(EDITION.catalogue[entry].name) + ", " + state.name);
            SetUp();
            glutSpy.beforeSwap = recordSwap;
            checkFrameAgainstPanel(entry, state);
        }
    }
}
