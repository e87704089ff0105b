/*
 * Turns a file name into the scene on the screen. loadRipByName runs the whole path: findRipFile
 * picks the file, showLoadBox prepares the gauge, readRipIntoTable fills the scene table and the
 * redraw paints it. If either the search or the read fails, a box tells why and startEmptyScene
 * takes over. The search leaves the name it tried in currentFileName, which the boxes then show.
 * drawRipUnseen shares only the search and draws straight from the bytes read.
 */
#include "app/loading.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

#include "app/app_state.h"
#include "app/load_gauge.h"
#include "app/unsaved_changes.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/read_once_buffer.h"
#include "platform/bgi/graphics.h"
#include "platform/dos/settings.h"
#include "platform/dbase/table_error_log.h"
#include "render/drawing_state.h"
#include "render/redraw.h"
#include "rip/rip_reader.h"
#include "scene/scene_table.h"
#include "scene/scene_trailer.h"
#include "toolkit/file_picker.h"
#include "toolkit/key_wait.h"
#include "toolkit/screen_objects.h"
#include "platform/dos/strings.h"

namespace app {

namespace {

std::string upperCased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The file under `name`, its letters matched without regard to case.
std::optional<std::string> openableFile(const std::string& name) {
    if (name.empty()) return std::nullopt;
    const std::string found = dos::resolvePath(name);
    // A negative length counts as no file, so fopen is not tried then. Opening only proves that
    // the file can be read; it is closed at once and the reader opens it again by the returned
    // path.
    std::FILE* file = dos::fileLength(found) < 0 ? nullptr : std::fopen(found.c_str(), "rb");
    if (!file) return std::nullopt;
    std::fclose(file);
    return found;
}

// The three places a name is looked for: as given, upper-cased (with ".RIP" when it
// has no dot), and that in the RIP folder.
std::optional<std::string> findRipFile(std::string& name) {
    if (auto found = openableFile(name)) {
        currentFileName = name;
        return found;
    }
    const std::string folder = settings::ripFolder();
    // This changes the caller's string too, but the extension and folder go only into
    // currentFileName. With the folder "C:/RIP/", "pic" becomes "PIC" for the caller, while
    // "PIC.RIP" and then "C:/RIP/PIC.RIP" are tried.
    name = upperCased(name);
    currentFileName = name;
    if (dos::countText(".", name) == 0) currentFileName += ".RIP";
    if (auto found = openableFile(currentFileName)) return found;
    currentFileName = upperCased(folder) + currentFileName;
    return openableFile(currentFileName);
}

// The box of a load that found nothing or could not read what it found: a
// title, the name, the reason when there is one, and a key to go on.
void showLoadProblemBox(const char* title, const std::string& name, const std::string& reason) {
    // The box of old for a missing file; wider when there is a reason to show.
    const int firstCol = reason.empty() ? 15 : 9, lastCol = 80 - firstCol;
    // Room for text inside the box: 65 - 15 - 3 = 47 characters in the narrow one, 71 - 9 - 3 = 59
    // in the wide one. A longer text keeps its end, so 60 characters in the wide box become "..."
    // and the last 56.
    const size_t widest = static_cast<size_t>(lastCol - firstCol - 3);
    auto centred = [&](int row, std::string text) {
        if (text.size() > widest) text = "..." + text.substr(text.size() - (widest - 3));
        toolkit::painter().textAt(row, 40 - static_cast<int>(text.size()) / 2, 1, text);
    };
    // The extra row makes room for the reason: the key prompt, two rows above the last, moves from
    // row 12 to row 13 and leaves row 12 free.
    const int lastRow = reason.empty() ? 14 : 15;
    toolkit::mouse().hide();
    drawScreenFrame();
    // Saved after the frame is drawn, so the restore below removes only the box and the frame
    // stays.
    toolkit::screen().saveScreen();
    toolkit::painter().cellPanel(9, firstCol, lastRow, lastCol, {.bevel = true});
    centred(10, title);
    centred(11, name);
    if (!reason.empty()) centred(12, reason);
    centred(lastRow - 2, "Press any key to continue");
    toolkit::waitForKey();
    toolkit::screen().restoreScreen();
    toolkit::mouse().show();
}

void lineIn(int colour, int x0, int y0, int x1, int y1) {
    bgi::setcolor(colour);
    bgi::line(x0, y0, x1, y1);
}

struct FrameLine {
    int x0, y0, x1, y1;
};

void linesIn(int colour, std::initializer_list<FrameLine> lines) {
    for (const FrameLine& l : lines) lineIn(colour, l.x0, l.y0, l.x1, l.y1);
}

constexpr char kFramePattern[8] = {'\x80', '\x80', '\x80', '\x80', '\x80', '\x80', '\xC1', '\x7F'};

void textCentredAt(int y, const std::string& text) {
    bgi::outtextxy(320 - bgi::textwidth(text.c_str()) / 2, y, text.c_str());
}

}  // namespace

void startEmptyScene() {
    scene::createTable();
    scene::openTable();
    render::resetRipDefaults();
    bgi::cleardevice();
    toolkit::mouse().show();
}

// The file is read whole before the table is touched, so an unreadable file fails early. `failure`
// is written without a check and must not be null.
bool readRipIntoTable(const std::string& path, rip::ReadProgress* progress, std::string* failure) {
    dos::ReadOnceBuffer bytes;
    if (!bytes.readFile(path, failure)) return false;
    // Old table errors are dropped first, so that firstError below names one from this read.
    dbase::forgetErrors();
    if (!rip::readRipBuffer(bytes, progress)) {
        *failure = "no scene table: " + dbase::firstError();
        return false;
    }
    // The reader may leave the table open; it is opened here only when it is not.
    if (scene::tableOpen() || scene::openTable()) return true;
    *failure = "scene table unreadable: " + dbase::firstError();
    return false;
}

// Builds 26 characters: two ends, five groups of four and four separators. At 8 pixels a character
// from x 218, the separators start at 258, 298, 338 and 378, close to 260, 300, 340 and 380, where
// gaugeRight puts 20, 40, 60 and 80 percent.
std::string gaugeScale() {
    std::string scale(1, '\xC7');
    for (int group = 0; group < 5; ++group) {
        if (group > 0) scale += '|';
        scale += std::string(4, '\xFA');
    }
    scale += '\xB6';
    return scale;
}

void drawScreenFrame() {
    // Write mode and line style are set here because a drawing tool may have left others, such as
    // XOR, which would mix the frame with the old screen.
    bgi::setwritemode(bgi::COPY_PUT);
    bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::BLUE);
    bgi::bar(0, 0, 640, 6);
    bgi::bar(0, 6, 8, 350);
    bgi::bar(8, 344, 640, 350);
    bgi::bar(632, 6, 640, 344);
    linesIn(bgi::LIGHTBLUE, {{1, 1, 638, 1}, {1, 1, 1, 349}, {7, 345, 632, 345}, {633, 6, 633, 345},
                             {2, 2, 2, 349}, {3, 2, 636, 2}, {7, 346, 634, 346}, {634, 5, 634, 346}});
    linesIn(bgi::LIGHTMAGENTA, {{3, 3, 635, 3}, {3, 4, 3, 348}, {5, 347, 635, 347}, {635, 4, 635, 347}});
    linesIn(bgi::LIGHTBLUE, {{4, 4, 634, 4}, {4, 5, 4, 348}, {4, 348, 636, 348}, {637, 2, 637, 348}});
    bgi::setfillpattern(kFramePattern, bgi::LIGHTBLUE);
    // Bar edges are inclusive, so this area meets the four border bars exactly and nothing of the
    // old screen shows between them.
    bgi::bar(9, 7, 631, 343);
    bgi::setfillpattern(kFramePattern, bgi::BLUE);
}

void showLoadBox(const std::string& name) {
    render::resetRipDefaults();
    bgi::graphdefaults();
    drawScreenFrame();
    // Uses the pattern fill drawScreenFrame left. The panel drawn next covers all but the 10
    // pixels to the right of x 570, which remain as its shadow.
    bgi::bar(80, 135, 580, 210);
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::LIGHTGRAY);
    render::saveGraphicsState();
    toolkit::painter().panel(70, 125, 570, 210, {.bevel = true, .groove = true});
    render::restoreGraphicsState();
    bgi::setcolor(bgi::LIGHTBLUE);
    textCentredAt(140, "Reading in file: " + name);
    bgi::outtextxy(212, 160, "0");
    bgi::outtextxy(428, 160, "100");
    bgi::outtextxy(218, 160, gaugeScale().c_str());
    textCentredAt(180, "Quorva Vers " QUORVA_VERSION);
    // Must stay the last fill set here, since ScreenGauge::update draws with whatever fill is
    // current.
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::RED);
}

void chooseAndLoadRip() {
    // Up to the check of `chosen` the scene is untouched, so both a refusal and a cancelled picker
    // can simply return.
    if (!mayLeaveScene()) return;
    toolkit::screen().saveScreen();
    const std::string folder = settings::ripFolder();
    const std::optional<std::string> chosen = toolkit::pickFile(folder, "*.RIP", "Load File");
    toolkit::screen().restoreScreen();
    if (!chosen) return;
    // Has to come before the table is closed and deleted, while the old scene still exists.
    scene::announceWholeSceneReplacement();  // a load can be undone
    scene::closeTable();
    scene::deleteTable();
    // The old scene's trailer must not follow a file that cannot be read after all.
    scene::clearTrailer();
    std::string name = *chosen;
    loadRipByName(name);
}

int16_t loadRipByName(std::string& name, std::string* failure) {
    noteSceneSaved();  // whatever comes of it: the file as read, or an empty scene
    const std::optional<std::string> path = findRipFile(name);
    if (!path) {
        showLoadProblemBox("RIP file not located!", name, "");
        name.clear();
        startEmptyScene();
        return 0;
    }
    showLoadBox(currentFileName);
    // A local string, because readRipIntoTable always needs somewhere to write and `failure` may
    // be null.
    std::string reason;
    ScreenGauge gauge;
    if (!readRipIntoTable(*path, &gauge, &reason)) {
        showLoadProblemBox("RIP file could not be read!", currentFileName, reason);
        if (failure) *failure = reason;
        // Half a scene is no scene: the editor goes on with an empty one.
        scene::closeTable();
        scene::deleteTable();
        scene::clearTrailer();
        name.clear();
        startEmptyScene();
        return 0;
    }
    render::redrawScene(0);
    return -1;
}

bool drawRipUnseen(const std::string& name, std::string* failure) {
    std::string lookedFor = name;
    const std::optional<std::string> path = findRipFile(lookedFor);
    dos::ReadOnceBuffer bytes;
    // The read is tried only with a path, so a missing file leaves `failure` as it was; runRender
    // takes an empty one as the sign to ask the system for the reason.
    if (!path || !bytes.readFile(*path, failure)) return false;
    render::drawRipRead(bytes);
    return true;
}

}  // namespace app
