#include "tools/import_text.h"

#include <optional>
#include <string>

#include "platform/bgi/graphics.h"
#include "platform/dos/dos_files.h"
#include "render/ansi_sequences.h"
#include "render/drawing_state.h"
#include "render/render_state.h"
#include "scene/command_record.h"
#include "toolkit/file_picker.h"
#include "toolkit/message_box.h"
#include "toolkit/pointer_waits.h"
#include "toolkit/screen_objects.h"
#include "tools/append_command.h"
#include "tools/icon_paste.h"
#include "tools/pointer_tracking.h"

namespace tools {

namespace {

constexpr char kEscape = 0x1B;
constexpr char kTab = '\t';
constexpr char kEndOfText = 0x1A;  // Ctrl-Z
constexpr size_t kTabStop = 8;

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

std::string cleanLine(const std::string& raw) {
    std::string line;
    for (size_t at = 0; at < raw.size();) {
        const char c = raw[at];
        if (c == kEscape) {
            at += render::readAnsiSequence(raw, at).length;
            continue;
        }
        if (c == kTab)
            line.append(kTabStop - line.size() % kTabStop, ' ');
        else if (!isControl(static_cast<unsigned char>(c)))
            line += c;
        ++at;
    }
    return line;
}

// Where the lines go and how far apart they are, in the current font.
struct Placement {
    bool vertical;
    int step;  // textheight: from one line to the next
};

Placement currentPlacement() {
    const render::FontStyle& font = render::renderState().fontStyle;
    bgi::settextstyle(font.font, font.direction, font.size);
    return {font.direction == bgi::VERT_DIR, bgi::textheight("Hg")};
}

// A line fits while its text box stays on the screen.
bool fits(int x, int y, const Placement& placement) {
    if (placement.vertical) return x + placement.step <= bgi::getmaxx() + 1;
    return y + placement.step <= bgi::getmaxy() + 1;
}

std::optional<std::string> chooseTextFile() {
    toolkit::screen().saveScreen();
    const std::optional<std::string> path = toolkit::pickFile("", "*.*", "Import Text");
    toolkit::screen().restoreScreen();
    return path;
}

// Where the first line goes: a left click; nothing after a right click. The
// readout goes with the saved screen.
bool clickedPoint(int& x, int& y) {
    toolkit::Mouse& mouse = toolkit::mouse();
    toolkit::screen().saveScreen();
    mouse.show();
    mouse.waitRelease();
    const int button = toolkit::waitClick(x, y, true);
    mouse.hide();
    toolkit::screen().restoreScreen();
    mouse.waitRelease();
    return button == toolkit::kLeftButton;
}

// One Text XY per line that has text, drawn by the redraw's executor; returns
// the lines that did not fit.
size_t placeLines(const std::vector<std::string>& lines, int x, int y) {
    const Placement placement = currentPlacement();
    size_t placed = 0;
    for (; placed < lines.size() && fits(x, y, placement); ++placed) {
        const std::string& line = lines[placed];
        if (!line.empty()) {
            scene::current().longText = line.substr(0, scene::kLongTextCapacity - 1);
            appendAndDraw(scene::CommandKind::TextXY, {x, y});
        }
        (placement.vertical ? x : y) += placement.step;
    }
    return lines.size() - placed;
}

}  // namespace

std::vector<std::string> importedLines(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find(kEndOfText));
    std::vector<std::string> lines;
    for (size_t at = 0; at < bytes.size();) {
        size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos) end = bytes.size();
        lines.push_back(cleanLine(std::string(bytes.substr(at, end - at))));
        at = end + 1;
    }
    return lines;
}

void importText() {
    // The picker leaves its own pen behind.
    render::saveGraphicsState();
    const std::optional<std::string> path = chooseTextFile();
    render::restoreGraphicsState();
    if (!path) return;
    std::string bytes;
    if (!dos::readFileBytes(*path, &bytes)) {
        toolkit::messageBox(fileNameOf(*path) + ": cannot be read!");
        return;
    }
    int x = 0, y = 0;
    if (!clickedPoint(x, y)) return;
    // The text style is the scene's font only while the lines are placed.
    render::saveGraphicsState();
    const Point at = scenePoint({x, y});
    const size_t leftOver = placeLines(importedLines(bytes), at.x, at.y);
    render::restoreGraphicsState();
    if (leftOver > 0)
        toolkit::messageBox(std::to_string(leftOver) + (leftOver == 1 ? " line" : " lines") +
                            " did not fit on the screen.");
}

}  // namespace tools
