/*
 * Runs a modal file selection dialog and builds the listings it shows. pickFile resolves the start
 * path, makes the first listing, paints the dialog and then loops: wait for one input, act on it,
 * stop when the ClickResult says done. One Picker carries the state through that loop; a new
 * folder or filter goes through Picker::rebuild and then drawFields and drawList, so that screen
 * and list stay in step. The folder string keeps a trailing slash, because names are simply
 * appended to it. List rows are drawn by text cell but hit-tested by pixel rectangle, so the two
 * layouts must be changed together.
 */
#include "toolkit/file_picker.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <sys/stat.h>

#include "platform/dos/dos_files.h"
#include "platform/bgi/graphics.h"
#include "platform/bgi/saved_settings.h"
#include "toolkit/dialog_settings.h"
#include "toolkit/file_preview.h"
#include "toolkit/key_wait.h"
#include "toolkit/list_navigation.h"
#include "toolkit/pointer_waits.h"
#include "toolkit/screen_objects.h"
#include "toolkit/small_panels.h"
#include "platform/dos/strings.h"

namespace toolkit {

namespace {

constexpr int kLabelColour = bgi::BLUE;
constexpr int kRowCount = 10;
constexpr int kFirstRow = 7;
constexpr int kTitleTop = 26;
constexpr int kListCol = 31;
constexpr int kListWidth = 14;
constexpr int kPathRow = 29;
constexpr int kFilterRow = 32;
constexpr int kNameRow = 35;
constexpr int kFieldCol = 20;
constexpr int kPathWidth = 55;
constexpr int kFilterWidth = 12;
// One less than kRowCount, so a page step keeps one line in view: rows 0 to 9 are followed by rows
// 9 to 18.
constexpr int kPageStep = 9;
constexpr int kThumbHeight = 8;
constexpr int kTrackTop = 54;
constexpr int kTrackBottom = 191;
// The lowest top edge that keeps the whole thumb on the track: 191 - 8 + 1 = 184. kThumbTravel is
// the distance down to it from kTrackTop, 184 - 54 = 130.
constexpr int kThumbLowest = 184;
constexpr int kThumbTravel = 130;
constexpr char kBell = 7;
const char* const kAnyFile = "*.*";

// A path that stat cannot reach counts as no folder, just as it counts as no file in
// isRegularFile.
bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string withSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// A drive letter means nothing here; "C:\ICONS" is the folder "/ICONS".
std::string withoutDrive(const std::string& path) {
    // The cast matters: isalpha is undefined for a negative char, which a name with bytes above
    // 127 can hold.
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
        return path.substr(2);
    }
    return path;
}

std::string withTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// An absolute, tidy folder path ending in "/"; a relative one is taken from
// `base`. Names are matched without regard to case, as on DOS.
std::string folderPath(const std::string& typed, const std::string& base) {
    std::string path = withSlashes(withoutDrive(typed));
    if (path.empty() || path[0] != '/') path = withTrailingSlash(base) + path;
    // Folds "." and ".." by text alone, without touching the disk: "..\PICS" typed in "/ICONS/"
    // becomes "/ICONS/../PICS" and then "/PICS". Nothing here checks that the folder exists.
    path = std::filesystem::path(path).lexically_normal().string();
    return withTrailingSlash(dos::resolvePath(path));
}

std::string parentFolder(const std::string& folder) {
    if (folder.size() <= 1) return folder;
    // The search starts before the trailing slash, which would otherwise be found first:
    // "/ICONS/SUB/" is cut after position 6 and gives "/ICONS/". The root is its own parent.
    const size_t cut = folder.rfind('/', folder.size() - 2);
    return cut == std::string::npos ? folder : folder.substr(0, cut + 1);
}

// The end of a long text, as much as the field shows.
std::string tailForField(const std::string& text, int width) {
    const size_t fits = static_cast<size_t>(width);
    return text.size() <= fits ? text : text.substr(text.size() - fits);
}

// State of one open dialog. view.count must equal entries.size(), so a change to entries has to be
// followed by resetView.
struct Picker {
    std::string folder;
    std::string filter;
    std::string namePrefix;
    std::vector<std::string> entries;
    ListView view{.rows = kRowCount};
    // Previews made while the picker is open, by path: the pointer passes
    // over the same lines again and again.
    std::map<std::string, std::optional<Thumbnail>> previews;

    // Clears first because listPickerEntries appends. A folder that cannot be read leaves the list
    // empty rather than ending the dialog. The previews survive, since their keys are full paths
    // and stay distinct across folders.
    void rebuild() {
        entries.clear();
        listPickerEntries(folder, namePrefix + filter, &entries);
        resetView();
    }
    // Assigning a whole new view also drops the old scroll position and highlight, which belonged
    // to the previous list.
    void resetView() { view = {.count = static_cast<int32_t>(entries.size()), .rows = kRowCount}; }
    size_t top() const { return static_cast<size_t>(view.top); }
    // The picker's page step may show the list from a line past the last page.
    void setTop(size_t top) { scrollListTo(view, static_cast<int32_t>(top)); }
};

bgi::Rect rect(int x0, int y0, int x1, int y1) {
    return {static_cast<int16_t>(x0), static_cast<int16_t>(y0), static_cast<int16_t>(x1),
            static_cast<int16_t>(y1)};
}

// Steps 16 pixels per list line, matching the two text rows per line that drawList uses from
// kFirstRow on.
bgi::Rect rowRect(int i) { return rect(236, 44 + 16 * i, 354, 58 + 16 * i); }
const bgi::Rect kUpButton = rect(362, 43, 372, 53);
const bgi::Rect kDownButton = rect(362, 192, 372, 203);
const bgi::Rect kPathField = rect(148, 220, 594, 234);
const bgi::Rect kFilterField = rect(148, 244, 594, 258);
const bgi::Rect kNameField = rect(148, 268, 594, 282);
const bgi::Rect kCancelButton = rect(268, 300, 360, 312);
// Where the highlighted file's picture shows: a scene at a quarter of its size.
const bgi::Rect kPreviewBox = rect(403, 46, 589, 200);  // inside the groove of its frame
// Ten less than the 186 x 154 extent of kPreviewBox, which leaves room for the outline drawPreview
// puts around the picture.
constexpr int kPreviewWidth = 176;
constexpr int kPreviewHeight = 144;

// Maps the first visible line to the thumb's top edge. With 29 entries the divisor is 20, so top 5
// gives 5 / 20 * 130 + 54 = 86.5, cut to 86.
int thumbTop(size_t top, size_t count) {
    double d = count < static_cast<size_t>(kPageStep) ? 1.0 : static_cast<double>(count - 9);
    // Exactly 9 entries would give a divisor of zero.
    if (d == 0) d = 1.0;
    const int y = static_cast<int>(static_cast<double>(top) / d * kThumbTravel + kTrackTop);
    // A page step can ask for a top beyond count - 9, which would put the thumb below its track.
    return std::min(y, kThumbLowest);
}

enum class Area {
    None, Row, Up, Down, Path, Filter, Name, Cancel, Thumb, TrackAbove, TrackBelow,
};

// Sets *row for Area::Row and leaves it alone otherwise, so callers initialise it.
Area areaAt(int x, int y, const Picker& p, int* row) {
    for (int i = 0; i < kRowCount; ++i) {
        if (strictlyInside(rowRect(i), x, y)) {
            *row = i;
            return Area::Row;
        }
    }
    if (strictlyInside(kUpButton, x, y)) return Area::Up;
    if (strictlyInside(kDownButton, x, y)) return Area::Down;
    if (strictlyInside(kPathField, x, y)) return Area::Path;
    if (strictlyInside(kFilterField, x, y)) return Area::Filter;
    if (strictlyInside(kNameField, x, y)) return Area::Name;
    if (strictlyInside(kCancelButton, x, y)) return Area::Cancel;
    // Computed by the same function that draws the thumb, so the areas above and below it follow
    // the current scroll position.
    const int thumb = thumbTop(p.top(), p.entries.size());
    if (strictlyInside(rect(362, thumb, 372, thumb + kThumbHeight - 1), x, y)) return Area::Thumb;
    if (strictlyInside(rect(362, kTrackTop, 372, thumb), x, y)) return Area::TrackAbove;
    if (strictlyInside(rect(362, thumb + kThumbHeight - 1, 372, kTrackBottom), x, y)) {
        return Area::TrackBelow;
    }
    return Area::None;
}

void fillTriangle(int ax, int ay, int bx, int by, int cx, int cy) {
    const int points[] = {ax, ay, bx, by, cx, cy};
    bgi::setcolor(bgi::WHITE);
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::WHITE);
    bgi::fillpoly(3, points);
}

void drawScrollBar(const Picker& p) {
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::BLUE);
    bgi::bar(kUpButton.x0, kUpButton.y0, kUpButton.x1, kUpButton.y1);
    fillTriangle(364, 51, 370, 51, 367, 45);  // up, in the box that scrolls up
    // fillTriangle leaves the fill white, so blue has to be selected again for the second button.
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::BLUE);
    bgi::bar(kDownButton.x0, kDownButton.y0, kDownButton.x1, kDownButton.y1);
    fillTriangle(364, 195, 370, 195, 367, 201);
    bgi::setfillstyle(bgi::INTERLEAVE_FILL, bgi::WHITE);
    bgi::bar(362, kTrackTop, 372, kTrackBottom);
    // The thumb is drawn after the track because it lies on top of it.
    const int thumb = thumbTop(p.top(), p.entries.size());
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::BLUE);
    bgi::bar(362, thumb, 372, thumb + kThumbHeight - 1);
}

// The highlighted entry's picture in the box beside the list, or the box empty.
void drawPreview(Picker& p) {
    const bgi::SavedSettings saved(bgi::SavedSettings::kFill);
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::LIGHTGRAY);
    bgi::bar(kPreviewBox.x0, kPreviewBox.y0, kPreviewBox.x1, kPreviewBox.y1);
    // A negative highlight becomes a huge unsigned index, so the one test below covers both no
    // highlight and an empty list. The box has already been cleared by then.
    const size_t index = static_cast<size_t>(p.view.highlight);
    if (index >= p.entries.size()) return;
    const std::string& entry = p.entries[index];
    if (entry[0] == kParentMark || entry[0] == kFolderMark) return;
    const std::string path = p.folder + entry;
    auto known = p.previews.find(path);
    // A failed preview is stored too, as an empty optional, so a file without a picture is not
    // read again at every redraw.
    if (known == p.previews.end())
        known = p.previews.emplace(path, filePreview(path, kPreviewWidth, kPreviewHeight)).first;
    if (!known->second) return;
    const Thumbnail& t = *known->second;
    // Centres the picture in the box. One 176 wide gets left = (403 + 589 + 1 - 176) / 2 = 408,
    // and its outline runs from 407 to 584, inside the box.
    const int left = (kPreviewBox.x0 + kPreviewBox.x1 + 1 - t.width) / 2;
    const int top = (kPreviewBox.y0 + kPreviewBox.y1 + 1 - t.height) / 2;
    bgi::setcolor(bgi::BLACK);
    bgi::rectangle(left - 1, top - 1, left + t.width, top + t.height);
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) bgi::putpixel(left + x, top + y, t.pixels[static_cast<size_t>(y) * t.width + x]);
}

void drawList(Picker& p) {
    Painter& painter = toolkit::painter();
    for (int i = 0; i < kRowCount; ++i) {
        const size_t index = p.top() + static_cast<size_t>(i);
        // Lines past the end are drawn with empty text, so that entries of a longer list do not
        // stay on screen. Long names are cut for display only; the entry keeps its full text.
        const std::string text =
            index < p.entries.size() ? p.entries[index].substr(0, kListWidth) : std::string();
        if (static_cast<int32_t>(index) == p.view.highlight && index < p.entries.size())
            painter.drawHighlightedField(kFirstRow + 2 * i, kListCol, kLabelColour, kListWidth, text);
        else
            painter.drawField(kFirstRow + 2 * i, kListCol, kLabelColour, kListWidth, text);
    }
    drawScrollBar(p);
    drawPreview(p);
}

void drawFields(const Picker& p) {
    Painter& painter = toolkit::painter();
    painter.drawField(kPathRow, kFieldCol, kLabelColour, kPathWidth,
                      tailForField(p.folder, kPathWidth));
    painter.drawField(kFilterRow, kFieldCol, kLabelColour, kFilterWidth, p.filter);
    painter.drawField(kNameRow, kFieldCol, kLabelColour, kPathWidth, "");
}

void drawDialog(Picker& p, const std::string& title) {
    Painter& painter = toolkit::painter();
    painter.panel(30, 25, 610, 325, {.bevel = true, .edge = true});
    painter.panel(224, 35, 384, 211, {.groove = true});
    painter.panel(kPreviewBox.x0 - 11, 35, kPreviewBox.x1 + 11, 211, {.groove = true});
    // Above the list's frame, whole: a text row there would lie under it.
    painter.textAtPixel(painter.cellX(39 - static_cast<int>(title.size()) / 2), kTitleTop, kLabelColour, title);
    painter.textAt(kPathRow, 9, kLabelColour, "File Path:");
    painter.textAt(kFilterRow, 7, kLabelColour, "File Filter:");
    painter.textAt(kNameRow, 9, kLabelColour, "File Name:");
    painter.cellPanel(39, 35, 39, 45, {.bevel = true, .frame = true});
    painter.textAt(39, 37, bgi::BLACK, "Cancel");
    drawFields(p);
    drawList(p);
}

// A field starts with the folder only while a whole 8.3 name still fits after
// it: what is typed goes on the end and would be cut off at the field's end. A
// longer folder is typed anew instead.
constexpr size_t kDosNameLength = 12;
std::string folderForField(const std::string& folder) {
    // The field holds 55 characters, so a folder of up to 43 is offered for editing and one of 44
    // starts the field blank.
    return folder.size() + kDosNameLength <= static_cast<size_t>(kPathWidth) ? folder : std::string();
}

void editFolder(Picker& p) {
    std::string text = folderForField(p.folder);
    painter().editLine(kPathRow, kFieldCol, kLabelColour, kPathWidth, true, text);
    // An emptied field keeps the current folder, and a relative entry is resolved against it.
    if (!text.empty()) p.folder = folderPath(text, p.folder);
    p.namePrefix.clear();
    p.rebuild();
    drawFields(p);
    drawList(p);
}

void editFilter(Picker& p) {
    painter().editLine(kFilterRow, kFieldCol, kLabelColour, kFilterWidth, true, p.filter);
    if (p.filter.empty()) p.filter = kAnyFile;
    p.namePrefix.clear();
    p.rebuild();
    drawFields(p);
    drawList(p);
}

// A typed name without a folder is taken from the current folder.
std::optional<std::string> typeName(Picker& p) {
    // The name field begins with the folder, so the text normally comes back as an absolute path;
    // the current folder is put in front only if the user removed it or it was too long to offer.
    std::string text = folderForField(p.folder);
    painter().editLine(kNameRow, kFieldCol, kLabelColour, kPathWidth, true, text);
    std::string path = withSlashes(withoutDrive(text));
    if (!path.empty() && path[0] != '/') path = p.folder + path;
    path = dos::resolvePath(path);
    if (!path.empty() && isRegularFile(path)) return path;
    // An empty entry, a missing file and a folder all end here. The redraw blanks the name field,
    // and the dialog stays open.
    beep(kBell);
    p.rebuild();
    drawFields(p);
    drawList(p);
    return std::nullopt;
}

// done ends the loop in pickFile. With done set, an empty path means cancelled.
struct ClickResult {
    bool done = false;
    std::optional<std::string> path;
};

ClickResult chooseRow(Picker& p, int row) {
    // Unsigned wrapping keeps this right for a negative row: actOnKey passes highlight - top, and
    // adding top gives back the highlight. An index outside the list is ignored.
    const size_t index = p.top() + static_cast<size_t>(row);
    if (index >= p.entries.size()) return {};
    const std::string& entry = p.entries[index];
    if (entry[0] == kParentMark) {
        p.folder = parentFolder(p.folder);
    } else if (entry[0] == kFolderMark) {
        // Drops the mark but keeps the entry's own "/", so the folder still ends in a slash. entry
        // refers into p.entries and must not be used after rebuild, which clears that vector.
        p.folder += entry.substr(1);
    } else {
        return {true, p.folder + entry};
    }
    p.namePrefix.clear();
    p.rebuild();
    drawFields(p);
    drawList(p);
    return {};
}

ClickResult actOnClick(Picker& p, int x, int y) {
    int row = 0;
    switch (areaAt(x, y, p, &row)) {
    case Area::Row:
        return chooseRow(p, row);
    case Area::Up:
        if (p.top() > 0) {
            p.setTop(p.top() - 1);
            drawList(p);
        }
        return {};
    case Area::Down:
        // Stops once the last entry is on the bottom row: 25 entries scroll no further than top
        // 15.
        if (p.top() + kRowCount < p.entries.size()) {
            p.setTop(p.top() + 1);
            drawList(p);
        }
        return {};
    case Area::Path:
        editFolder(p);
        return {};
    case Area::Filter:
        editFilter(p);
        return {};
    case Area::Name: {
        std::optional<std::string> path = typeName(p);
        return {path.has_value(), path};
    }
    case Area::Cancel:
        return {true, std::nullopt};
    case Area::TrackAbove:
        if (p.top() > 0) {
            p.setTop(p.top() >= static_cast<size_t>(kPageStep) ? p.top() - kPageStep : 0);
            drawList(p);
        }
        return {};
    case Area::TrackBelow:
        // Looser than the Down button's limit, so the last page can be partly blank: 25 entries
        // allow steps to 9 and 18, but not to 27.
        if (p.top() + kPageStep <= p.entries.size()) {
            p.setTop(p.top() + kPageStep);
            drawList(p);
        }
        return {};
    // The thumb cannot be dragged; a press on it is ignored.
    case Area::Thumb:
    case Area::None:
        return {};
    }
    return {};
}

// applyListKey has already updated the view when it returns, so what is left here is to redraw or
// to act on the choice.
ClickResult actOnKey(Picker& p, uint16_t key) {
    switch (applyListKey(p.view, key)) {
    case ListKey::Close:
        return {true, std::nullopt};
    case ListKey::Choose:
        return chooseRow(p, p.view.highlight - p.view.top);
    case ListKey::Moved:
        drawList(p);
        break;
    case ListKey::Ignored:
        break;
    }
    return {};
}

ClickResult actOnInput(Picker& p, const ListInput& input) {
    switch (input.kind) {
    case ListInput::Kind::RightClick:
        return {true, std::nullopt};
    case ListInput::Kind::LeftClick:
        return actOnClick(p, input.x, input.y);
    case ListInput::Kind::Key:
        return actOnKey(p, input.key);
    case ListInput::Kind::Wheel:
        if (scrollByWheel(p.view, input.notches)) drawList(p);
        return {};
    case ListInput::Kind::Moved: {
        int row = 0;
        // The list and preview are redrawn only when highlightRow reports a change, not for each
        // movement of the pointer.
        if (areaAt(input.x, input.y, p, &row) == Area::Row && highlightRow(p.view, row)) drawList(p);
        return {};
    }
    }
    return {};
}

}  // namespace

PickerStart pickerStart(const std::string& startPath) {
    const std::string path = withSlashes(withoutDrive(startPath));
    const std::string here = dos::currentFolder();
    const size_t slash = path.rfind('/');
    PickerStart start;
    // Without a separator the whole text is a name prefix, even if a folder of that name exists.
    if (slash == std::string::npos) {
        start.folder = withTrailingSlash(here);
        start.namePrefix = path;
    } else {
        // The slash stays with the folder part, so "/AB" gives the folder "/" and the prefix "AB"
        // rather than an empty folder.
        start.folder = folderPath(path.substr(0, slash + 1), here);
        start.namePrefix = path.substr(slash + 1);
    }
    start.folderExists = isDirectory(start.folder);
    return start;
}

bool listPickerEntries(const std::string& folder, const std::string& pattern,
                       std::vector<std::string>* entries) {
    dos::DirectoryListing listing;
    if (!dos::listDirectory(folder, pattern, &listing)) return false;
    // Entries are appended, and the limit counts what the vector already holds. Folders go in
    // first so that a long file list cannot crowd them out.
    for (const std::string& name : listing.folders) {
        if (entries->size() >= kMaxPickerEntries) break;
        entries->push_back(name == ".." ? std::string(1, kParentMark) + "../"
                                        : std::string(1, kFolderMark) + name + "/");
    }
    for (const std::string& name : listing.files) {
        if (entries->size() >= kMaxPickerEntries) break;
        entries->push_back(name);
    }
    // The mark bytes do the grouping: 0x18 sorts before 0x19, and both before printable
    // characters, so the parent leads, then the folders, then the files.
    std::sort(entries->begin(), entries->end());
    return true;
}

std::optional<std::string> pickFile(const std::string& startPath, const std::string& filter,
                                    const std::string& title) {
    const PickerStart start = pickerStart(startPath);
    if (!start.folderExists) return std::nullopt;
    Picker p;
    p.folder = start.folder;
    p.filter = filter.empty() ? kAnyFile : filter;
    p.namePrefix = start.namePrefix;
    // Lists directly instead of through rebuild because the outcome matters here: an unreadable
    // folder or no match returns before anything is drawn. Prefix "AB" with filter "*.ICN" lists
    // "AB*.ICN".
    if (!listPickerEntries(p.folder, p.namePrefix + p.filter, &p.entries) || p.entries.empty()) {
        return std::nullopt;
    }
    // The prefix narrows the first listing only.
    p.namePrefix.clear();
    p.resetView();

    Mouse& m = mouse();
    const DialogSettings settings;
    drawDialog(p, title);
    int pointerX = m.x(), pointerY = m.y();  // where it was last seen
    ClickResult result;
    while (!result.done) {
        // The pointer is shown only while waiting. It is hidden before any action, since drawing
        // under a visible pointer could spoil the picture.
        m.show();
        const ListInput input = waitListInput(pointerX, pointerY);
        m.hide();
        // These are the kinds whose coordinates are taken as the pointer's position; the next wait
        // is given the latest one.
        if (input.kind == ListInput::Kind::LeftClick || input.kind == ListInput::Kind::Moved) {
            pointerX = input.x;
            pointerY = input.y;
        }
        result = actOnInput(p, input);
        // Each click acts once; a move must not wait out a press that follows it.
        if (input.kind == ListInput::Kind::LeftClick || input.kind == ListInput::Kind::RightClick) m.waitRelease();
    }
    // Presses counted during the dialog must not reach the caller as fresh clicks.
    m.clearButtonCounts();
    return result.path;
}

}  // namespace toolkit
