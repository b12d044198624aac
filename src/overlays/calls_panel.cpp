#include "overlays/calls_panel.h"

#include "core/viewer_state.h"
#include "overlays/stroke_text.h"

#include <algorithm>
#include <cmath>

namespace {

// Rows of window pixels, GL's way up: bottom inclusive, top exclusive.
struct Rows {
    float bottom, top;
};

// The panel keeps clear of the object, which stands in the middle of the window at start: so
// many scene units above and below the target, at the zoom's pixels per unit.
constexpr float OBJECT_HALF_HEIGHT = 0.8f;

// What is left of `rows` once `taken` is out of it, each piece at least `least` high.
std::vector<Rows> without(const std::vector<Rows>& rows, Rows taken, float least) {
    std::vector<Rows> left;
    for (const Rows& r : rows) {
        for (const Rows piece : {Rows{std::max(r.bottom, taken.top), r.top},
                                 Rows{r.bottom, std::min(r.top, taken.bottom)}}) {
            if (piece.top - piece.bottom >= least) {
                left.push_back(piece);
            }
        }
    }
    return left;
}

// The window's rows free for the panel's lines, from the top down: clear of the state overlay's
// panels that reach into its columns, and of the object, unless that leaves no room at all.
std::vector<Rows> roomBeside(const std::vector<Panel>& statePanels, int left, int windowHeight,
                             TextSize size) {
    const float least = blockHeight(1, size);
    std::vector<Rows> room{{0.0f, float(windowHeight)}};
    for (const Panel& panel : statePanels) {
        if (panel.box.right > left) {
            room = without(room, {float(panel.box.bottom), float(panel.box.top)}, least);
        }
    }
    const float middle = float(windowHeight) / 2.0f;
    const float half = OBJECT_HALF_HEIGHT * viewer.zoom;
    const std::vector<Rows> clear = without(room, {middle - half, middle + half}, least);
    return clear.empty() ? room : clear;
}

size_t linesThatFit(const std::vector<Rows>& room, TextSize size) {
    size_t lines = 0;
    for (const Rows& rows : room) {
        size_t here = 0;
        while (blockHeight(here + 1, size) <= rows.top - rows.bottom) {
            ++here;
        }
        lines += here;
    }
    return lines;
}

float widestOf(const std::vector<CallsPanelLine>& lines, TextSize size) {
    float widest = 0.0f;
    for (const CallsPanelLine& line : lines) {
        widest = std::max(widest, textWidth(line.text, size));
    }
    return widest;
}

bool kept(const CallsPanelLine& line) {
    return line.changed || line.group == CallGroup::OBJECT;
}

// The lines the input changed and the object's own, under their headings, the object's last
// dropped first where even those do not all fit in `room` lines.
std::vector<CallsPanelLine> keptLines(const std::vector<CallsPanelLine>& lines, size_t room) {
    std::vector<CallsPanelLine> shown;
    for (const CallsPanelLine& line : lines) {
        if (line.heading) {
            const bool groupKept =
                std::any_of(lines.begin(), lines.end(), [&](const CallsPanelLine& other) {
                    return !other.heading && other.group == line.group && kept(other);
                });
            if (groupKept) {
                shown.push_back(line);
            }
        } else if (kept(line)) {
            shown.push_back(line);
        }
    }
    for (size_t i = shown.size(); i-- > 0 && shown.size() > room;) {
        if (!shown[i].changed) {
            shown.erase(shown.begin() + std::ptrdiff_t(i));
        }
    }
    if (shown.size() > room) {
        shown.resize(room);
    }
    return shown;
}

size_t callCount(const std::vector<CallsPanelLine>& lines) {
    return size_t(std::count_if(lines.begin(), lines.end(), [](const CallsPanelLine& line) {
        return !line.heading && !line.continuation;
    }));
}

// The lines that fit in the room: all of them, or the cut line and the lines kept.
std::vector<CallsPanelLine> linesToShow(const std::vector<CallsPanelLine>& lines, size_t room) {
    if (lines.size() <= room) {
        return lines;
    }
    if (room == 0) {
        return {};
    }
    std::vector<CallsPanelLine> shown = keptLines(lines, room - 1);
    const size_t cut = callCount(lines) - callCount(shown);
    shown.insert(shown.begin(), {callsCutLine(cut), CallGroup::SET_UP, true, false});
    return shown;
}

// A call wider than this share of the window goes on in further lines, each broken after a comma
// and indented, as C may be written.
constexpr float MAX_WIDTH_SHARE = 0.7f;
constexpr const char* CONTINUATION = "    ";

// The line broken after its commas into pieces no wider than `width` where it can be, the first
// piece and the indented rest added to `result`.
void addBrokenLine(std::vector<CallsPanelLine>& result, const CallsPanelLine& line, float width,
                   TextSize size) {
    CallsPanelLine piece = line;
    piece.text.clear();
    for (size_t start = 0; start < line.text.size();) {
        size_t end = line.text.find(", ", start);
        end = end == std::string::npos ? line.text.size() : end + 2;
        const std::string word = line.text.substr(start, end - start);
        if (!piece.text.empty() && textWidth(piece.text + word, size) > width) {
            result.push_back(piece);
            piece.text = CONTINUATION;
            piece.continuation = true;
        }
        piece.text += word;
        start = end;
    }
    if (piece.text.back() == ' ') {
        piece.text.pop_back();
    }
    result.push_back(piece);
}

// A line that fits stays whole: measuring every piece of every line, in every frame, would cost
// more than all the rest of the layout.
std::vector<CallsPanelLine> wrapped(const std::vector<CallsPanelLine>& lines, float width,
                                    TextSize size) {
    std::vector<CallsPanelLine> result;
    for (const CallsPanelLine& line : lines) {
        if (textWidth(line.text, size) <= width) {
            result.push_back(line);
        } else {
            addBrokenLine(result, line, width, size);
        }
    }
    return result;
}

// The panel's rows and the lines shown in them.
struct Placement {
    std::vector<Rows> room;
    std::vector<CallsPanelLine> shown;
};

// Every line in the column the widest of them needs, where they all fit; otherwise the lines
// kept, in the column they need, which is never wider.
Placement placeColumn(const std::vector<CallsPanelLine>& lines, int windowWidth, int windowHeight,
                      const std::vector<Panel>& statePanels, TextSize size) {
    const auto roomFor = [&](const std::vector<CallsPanelLine>& candidates) {
        const float width = 2.0f * panelPadding(size) + widestOf(candidates, size);
        const int left = std::max(0, int(std::floor(float(windowWidth) - width)));
        return roomBeside(statePanels, left, windowHeight, size);
    };
    std::vector<Rows> room = roomFor(lines);
    if (linesThatFit(room, size) >= lines.size()) {
        return {room, lines};
    }
    std::vector<CallsPanelLine> candidates = keptLines(lines, lines.size());
    candidates.push_back({callsCutLine(callCount(lines)), CallGroup::SET_UP, true, false});
    room = roomFor(candidates);
    return {room, linesToShow(lines, linesThatFit(room, size))};
}

} // namespace

std::string callsCutLine(size_t cut) {
    return "/* " + std::to_string(cut) + (cut == 1 ? " line" : " lines") +
           " cut: Ctrl+E writes them all */";
}

std::vector<Panel> layOutCallsPanel(const std::vector<CallsPanelLine>& lines, int windowWidth,
                                    int windowHeight, const std::vector<Panel>& statePanels) {
    const TextSize size = textSizeForWindowHeight(windowHeight);
    const std::vector<CallsPanelLine> wrappedLines =
        wrapped(lines, MAX_WIDTH_SHARE * float(windowWidth) - 2.0f * panelPadding(size), size);
    const Placement placement =
        placeColumn(wrappedLines, windowWidth, windowHeight, statePanels, size);
    const std::vector<CallsPanelLine>& shown = placement.shown;
    const float shownWidth = 2.0f * panelPadding(size) + widestOf(shown, size);
    const float left = std::max(0.0f, std::floor(float(windowWidth) - shownWidth));
    std::vector<Panel> panels;
    size_t next = 0;
    for (const Rows& rows : placement.room) {
        std::vector<std::string> texts;
        while (next < shown.size() &&
               blockHeight(texts.size() + 1, size) <= rows.top - rows.bottom) {
            texts.push_back(shown[next++].text);
        }
        placeRows(panels, oneLinePerRow(texts), size, left, rows.top);
    }
    // One line to a panel, in the order shown.
    for (size_t i = 0; i < panels.size(); ++i) {
        panels[i].lines.front().highlighted = shown[i].changed;
    }
    return keptInside(panels, windowWidth, windowHeight);
}
