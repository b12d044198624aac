#include "overlays/calls_panel.h"

#include "overlays/stroke_text.h"

#include <algorithm>
#include <cmath>

namespace {

// The window rows free for the panel: below the overlay's panels that reach into its columns
// from the top half of the window, above those that do from the bottom half.
struct Room {
    float bottom, top;
};

Room roomBeside(const std::vector<OverlayBox>& overlayPanels, int left, int windowHeight) {
    Room room{0.0f, float(windowHeight)};
    for (const OverlayBox& panel : overlayPanels) {
        if (panel.right <= left) {
            continue;
        }
        if (panel.bottom + panel.top >= windowHeight) {
            room.top = std::min(room.top, float(panel.bottom));
        } else {
            room.bottom = std::max(room.bottom, float(panel.top));
        }
    }
    return room;
}

size_t linesThatFit(const Room& room, TextSize size) {
    size_t lines = 0;
    while (linesHeight(lines + 1, size) <= room.top - room.bottom) {
        ++lines;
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
    return size_t(std::count_if(lines.begin(), lines.end(),
                                [](const CallsPanelLine& line) { return !line.heading; }));
}

// The lines that fit in the room: all of them, or the cut line and the lines kept.
std::vector<CallsPanelLine> linesToShow(const std::vector<CallsPanelLine>& lines, size_t room) {
    if (lines.size() <= room) {
        return lines;
    }
    std::vector<CallsPanelLine> shown = keptLines(lines, room > 0 ? room - 1 : 0);
    const size_t cut = callCount(lines) - callCount(shown);
    shown.insert(shown.begin(), {callsCutLine(cut), CallGroup::SET_UP, true, false});
    return shown;
}

} // namespace

std::string callsCutLine(size_t cut) {
    return "/* " + std::to_string(cut) + (cut == 1 ? " line" : " lines") +
           " cut: Ctrl+E writes them all */";
}

OverlayLayout layOutCallsPanel(const std::vector<CallsPanelLine>& lines, int windowWidth,
                               int windowHeight, const std::vector<OverlayBox>& overlayPanels) {
    const TextSize size = textSizeForWindowHeight(windowHeight);
    // The room beside the state overlay for the widest line the panel could show.
    const float width = 2.0f * panelPadding(size) + widestOf(lines, size);
    const int widestLeft = std::max(0, int(std::floor(float(windowWidth) - width)));
    const Room room = roomBeside(overlayPanels, widestLeft, windowHeight);
    const std::vector<CallsPanelLine> shown = linesToShow(lines, linesThatFit(room, size));
    const float shownWidth = 2.0f * panelPadding(size) + widestOf(shown, size);
    const float left = std::max(0.0f, std::floor(float(windowWidth) - shownWidth));
    OverlayLayout layout{size, {}, {}, false, {}};
    std::vector<std::string> texts;
    texts.reserve(shown.size());
    for (const CallsPanelLine& line : shown) {
        texts.push_back(line.text);
    }
    placeLines(layout, texts, left, room.top);
    for (size_t i = 0; i < shown.size(); ++i) {
        layout.lines[i].highlighted = shown[i].changed;
    }
    return keptInside(layout, windowWidth, windowHeight);
}
