#include "overlays/calls_panel_lines.h"

#include "calls/call_text.h"
#include "core/edition.h"
#include "core/viewer_state.h"

#include <algorithm>
#include <cstring>

namespace {

// The lines shown in the last frame, and those shown before the latest input.
struct ShownLines {
    std::vector<std::string> last, beforeInput;
    unsigned int inputEvents = 0;
    bool shown = false;
};

ShownLines shownLines;

// The calls the panel wrote in the last frame, each with its text. From one frame to the next most
// calls come again as they were, and comparing a call costs less than writing its numbers.
struct WrittenCall {
    Call call;
    std::string text;
};
struct WrittenCalls {
    std::vector<WrittenCall> last, now;
};

WrittenCalls written;

// The call as the panel writes it: as in the last frame where the call there was the same.
std::string panelText(const Call& call) {
    const size_t i = written.now.size();
    const bool asBefore = i < written.last.size() && written.last[i].call == call;
    std::string text = asBefore ? written.last[i].text : callText(call, CallWriting::IN_PANEL);
    written.now.push_back({call, text});
    return text;
}

bool isVertex(const Call& call) {
    return std::strncmp(call.function, "glVertex", 8) == 0;
}

std::string heading(CallGroup group) {
    std::string text = callGroupHeading(group);
    if (group == CallGroup::OBJECT) {
        text += std::string(": ") + EDITION.catalogue[viewer.currentObject].name;
    }
    return "/* " + text + " */";
}

bool isEnd(const Call& call) {
    return std::strcmp(call.function, "glEnd") == 0;
}

// A block's calls up to its first vertex, then how many vertices follow, then glEnd. Returns
// where the block ends.
size_t addBlock(std::vector<std::string>& lines, const std::vector<Call>& calls, size_t begin) {
    size_t i = begin;
    do {
        lines.push_back(panelText(calls[i++]));
    } while (i < calls.size() && !isEnd(calls[i]) && !isVertex(calls[i - 1]));
    const size_t rest = i;
    int vertices = 0;
    for (; i < calls.size() && !isEnd(calls[i]); ++i) {
        vertices += isVertex(calls[i]) ? 1 : 0;
    }
    if (vertices > 0) {
        lines.push_back("/* " + std::to_string(vertices) + " more " +
                        (vertices == 1 ? "vertex" : "vertices") + " */");
    } else {
        for (size_t j = rest; j < i; ++j) {
            lines.push_back(panelText(calls[j]));
        }
    }
    if (i < calls.size()) {
        lines.push_back(panelText(calls[i++]));
    }
    return i;
}

std::vector<std::string> shortenedCalls(const std::vector<Call>& calls) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < calls.size();) {
        if (std::strcmp(calls[i].function, "glBegin") == 0) {
            i = addBlock(lines, calls, i);
        } else {
            lines.push_back(panelText(calls[i++]));
        }
    }
    return lines;
}

// A line is changed when the lines shown before the input hold no such line left to match it.
void markChanged(std::vector<CallsPanelLine>& lines, std::vector<std::string> before) {
    for (CallsPanelLine& line : lines) {
        const auto match = std::find(before.begin(), before.end(), line.text);
        line.changed = !line.heading && match == before.end();
        if (match != before.end()) {
            before.erase(match);
        }
    }
}

} // namespace

std::vector<CallsPanelLine> callsPanelLines() {
    std::vector<CallsPanelLine> lines;
    written.now.clear();
    for (const RecordedGroup& group : recordedCalls()) {
        if (group.calls.empty()) {
            continue;
        }
        lines.push_back({heading(group.group), group.group, true, false});
        for (std::string& text : shortenedCalls(group.calls)) {
            lines.push_back({std::move(text), group.group, false, false});
        }
    }
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (const CallsPanelLine& line : lines) {
        texts.push_back(line.text);
    }
    if (!shownLines.shown) {
        shownLines.beforeInput = texts;
    } else if (shownLines.inputEvents != viewer.inputEvents) {
        shownLines.beforeInput = shownLines.last;
    }
    shownLines.inputEvents = viewer.inputEvents;
    shownLines.shown = true;
    markChanged(lines, shownLines.beforeInput);
    shownLines.last = std::move(texts);
    std::swap(written.last, written.now);
    return lines;
}

std::vector<CallsPanelLine> unshortenedCallLines() {
    std::vector<CallsPanelLine> lines;
    for (const RecordedGroup& group : recordedCalls()) {
        for (const Call& call : group.calls) {
            lines.push_back({callText(call, CallWriting::IN_FULL), group.group, false, false});
        }
    }
    return lines;
}

void forgetCallsPanelLines() {
    shownLines = ShownLines{};
    written = WrittenCalls{};
}
