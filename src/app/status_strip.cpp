/*
 * Gathers what the status strip shows and lays it out in three rows. The main loop calls
 * sampleStatus before it waits for input, which stores the drawing settings and the scene's size
 * in one shared Sampled. The provider installed by startStatusStrip joins those stored values with
 * live ones and passes them to describeStatus, which only formats.
 */
#include "app/status_strip.h"

#include <cstdio>

#include "app/app_state.h"
#include "app/unsaved_changes.h"
#include "platform/bgi/graphics.h"
#include "platform/host/mouse_driver.h"
#include "render/render_state.h"
#include "rip/rip_writer.h"
#include "scene/command_descriptions.h"
#include "scene/journal.h"
#include "scene/scene_table.h"
#include "toolkit/activity.h"
#include "tools/tool_settings.h"

namespace app {

namespace {

using display::strip::Piece;

constexpr int kCallerSpeeds[] = {2400, 9600, 28800};
// A longer name keeps its end, where the file name is.
constexpr size_t kShownNameLength = 36;

// The last two fields tell for which scene `bytes` was measured. They start at extreme values so
// that the first sampleStatus measures instead of keeping the 0.
struct Sampled {
    DrawingSettings settings;
    int64_t bytes = 0;
    uint64_t sizedPosition = ~uint64_t{0};
    int32_t sizedRecords = -1;
};

Sampled& sampled() {
    static Sampled s;
    return s;
}

Piece textPiece(std::string text, bool alignRight = false) {
    Piece p;
    p.text = std::move(text);
    p.alignRight = alignRight;
    return p;
}

Piece swatch(std::string label, int colour) {
    Piece p = textPiece(std::move(label));
    p.swatch = colour;
    return p;
}

// Pointer, activity, record count, name and change mark are read live; settings and bytes come
// from the last sample. While a command runs, the record count can therefore be ahead of the byte
// count.
void provide(display::strip::Content& content) {
    const mousedrv::PointerState pointer = mousedrv::pointerState();
    StatusValues v;
    v.activity = toolkit::currentActivity();
    v.settings = sampled().settings;
    v.x = pointer.x;
    v.y = pointer.y;
    v.records = scene::recordCount();
    v.bytes = sampled().bytes;
    v.fileName = currentFileName;
    v.changed = sceneChanged();
    describeStatus(v, content);
}

// Runs the .RIP writer with a receiver that only adds up lengths, so the size is that of the
// written pieces without making a file.
int64_t sceneBytes() {
    int64_t total = 0;
    rip::writeRipPieces([&total](std::string_view piece) { total += static_cast<int64_t>(piece.size()); });
    return total;
}

}  // namespace

std::string transferTime(int64_t bytes, int bps) {
    // Adding half of bps rounds to the nearest tenth: 1000 bytes at 2400 bps give (100000 + 1200)
    // / 2400 = 42, shown as "4.2 s". bps must not be zero.
    const int64_t tenths = (bytes * 10 * 10 + bps / 2) / bps;  // ten bits a byte, in tenths of a second
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%lld s", static_cast<long long>(tenths / 10),
                  static_cast<long long>(tenths % 10));
    return text;
}

void describeStatus(const StatusValues& v, display::strip::Content& content) {
    auto& top = content.rows[0];
    top.push_back(textPiece(v.activity.empty() ? "Ready" : v.activity));
    std::string name = v.fileName.empty() ? "(new scene)" : v.fileName;
    // The dots count towards the limit: a name of 40 characters is cut from position 7, and its
    // last 33 with "..." make 36. The change mark is added afterwards, so it is never cut off.
    if (name.size() > kShownNameLength) name = "..." + name.substr(name.size() - kShownNameLength + 3);
    top.push_back(textPiece(name + (v.changed ? " *" : ""), true));
    char position[32];
    std::snprintf(position, sizeof position, "X %3d Y %3d", v.x, v.y);
    top.push_back(textPiece(position, true));

    auto& middle = content.rows[1];
    const DrawingSettings& s = v.settings;
    middle.push_back(swatch("Colour", s.colour));
    Piece fill = swatch("Fill", s.fillColour);
    fill.patterned = true;
    for (int r = 0; r < 8; ++r) fill.pattern[size_t(r)] = s.fillRows[r];
    middle.push_back(fill);
    middle.push_back(swatch("Border", s.borderColour));
    middle.push_back(textPiece("Font " + scene::fontName(s.font) + " " + std::to_string(s.fontSize) + " " +
                               (s.direction == bgi::VERT_DIR ? "vert" : "horiz")));
    middle.push_back(textPiece(s.writeMode == bgi::XOR_PUT ? "Write XOR" : "Write Copy"));

    auto& bottom = content.rows[2];
    bottom.push_back(textPiece(std::to_string(v.records) + (v.records == 1 ? " record" : " records")));
    bottom.push_back(textPiece(std::to_string(v.bytes) + " bytes"));
    for (int bps : kCallerSpeeds) bottom.push_back(textPiece(std::to_string(bps) + " bps " + transferTime(v.bytes, bps)));
}

void startStatusStrip() { display::strip::setProvider(provide); }

void sampleStatus() {
    Sampled& s = sampled();
    DrawingSettings& d = s.settings;
    d.colour = bgi::getcolor();
    bgi::fillsettingstype fill{};
    bgi::getfillsettings(&fill);
    d.fillColour = fill.color;
    bgi::getfillrows(d.fillRows);
    d.borderColour = tools::borderColour;
    const render::FontStyle& font = render::renderState().fontStyle;
    d.font = font.font;
    d.fontSize = font.size;
    d.direction = font.direction;
    d.writeMode = bgi::getwritemode();
    // Sizing writes the scene through the current record: done only between
    // commands, and only when the scene changed.
    const uint64_t position = scene::journal::position();
    const int32_t records = scene::recordCount();
    // Both must match to skip the sizing, so a change in either the journal position or the record
    // count measures again.
    if (position == s.sizedPosition && records == s.sizedRecords) return;
    s.sizedPosition = position;
    s.sizedRecords = records;
    s.bytes = sceneBytes();
}

}  // namespace app
