// The fill pattern editor and the pattern files: the user fill pattern as an
// 8 x 8 grid of cells, loaded from and saved to .PAT files.
#include <array>
#include <optional>
#include <string>

#include "platform/bgi/graphics.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/safe_write.h"
#include "platform/dos/strings.h"
#include "render/drawing_state.h"
#include "toolkit/file_picker.h"
#include "toolkit/message_box.h"
#include "toolkit/screen_objects.h"
#include "toolkit/small_panels.h"
#include "tools/append_command.h"
#include "tools/icon_paste.h"
#include "tools/pattern_editors.h"
#include "tools/pattern_file.h"
#include "tools/style_support.h"

namespace tools {

namespace {


constexpr int kSide = 8;
constexpr int kGridLeft = 184, kGridTop = 72, kCellPixels = 14;
constexpr int kSwatchLeft = 328, kSwatchTop = 72, kSwatchRight = 440, kSwatchBottom = 184;
constexpr int kButtonRow = 27;
constexpr int kPromptColour = bgi::BLUE;
constexpr int kNameWidth = 40;

// The targets are numbered 0 to 63 for the cells, row by row, then 64 for Ok and 65 for Cancel;
// drawEditor fills its array by these numbers and fillPatternEditor decodes them.
enum Target { kFirstCell = 0, kOk = kSide * kSide, kCancel, kTargetCount };

PatternRows rowsOf(const char* pattern) {
    PatternRows rows{};
    for (int r = 0; r < kSide; ++r) rows[r] = static_cast<uint8_t>(pattern[r]);
    return rows;
}

// The user fill pattern in force and the fill colour, as the dialog found them.
PatternRows patternInForce() { return rowsOf(render::savedGraphicsState().settings.userFillPattern()); }
// Like patternInForce, this reads the saved slot, so render::saveGraphicsState must have run
// first.
int fillColourInForce() { return render::savedGraphicsState().settings.fillColour(); }

// The high bit is the leftmost cell: column 0 tests 0x80 and column 7 tests 0x01, so a row of 0x81
// has just its two end cells set.
bool pixelSet(const PatternRows& rows, int row, int col) { return (rows[row] & (0x80 >> col)) != 0; }

// Neighbouring cells share an edge: column 0 spans x 184 to 198 and column 1 spans 198 to 212.
bgi::Rect cellRect(int row, int col) {
    const int x = kGridLeft + col * kCellPixels, y = kGridTop + row * kCellPixels;
    return toolkit::pixelRect(x, y, x + kCellPixels, y + kCellPixels);
}

// Leaves the edited pattern set as the BGI fill; the dialog's restoreGraphicsState puts the
// earlier one back.
void drawSwatch(const PatternRows& rows, int colour) {
    toolkit::Painter& p = toolkit::painter();
    p.sunkenBox(kSwatchLeft - 2, kSwatchTop - 2, kSwatchRight + 2, kSwatchBottom + 2);
    char pattern[kSide];
    for (int r = 0; r < kSide; ++r) pattern[r] = static_cast<char>(rows[r]);
    bgi::setfillpattern(pattern, colour);
    bgi::bar(kSwatchLeft, kSwatchTop, kSwatchRight, kSwatchBottom);
}

// Draws the whole editor from the rows and returns the click rectangles indexed by Target. It runs
// again after each toggle, which is how the cell and the swatch come to show the change.
std::array<bgi::Rect, kTargetCount> drawEditor(const PatternRows& rows, int colour) {
    toolkit::Painter& p = toolkit::painter();
    std::array<bgi::Rect, kTargetCount> targets;
    p.cellPanel(6, 21, 29, 59, {.bevel = true});
    p.textAt(7, 31, bgi::BLUE, "Fill Pattern Editor");
    for (int row = 0; row < kSide; ++row)
        for (int col = 0; col < kSide; ++col) {
            const bgi::Rect r = cellRect(row, col);
            toolkit::fillSolid(r.x0, r.y0, r.x1, r.y1, pixelSet(rows, row, col) ? bgi::BLACK : bgi::WHITE);
            bgi::setcolor(bgi::DARKGRAY);
            bgi::rectangle(r.x0, r.y0, r.x1, r.y1);
            targets[kFirstCell + row * kSide + col] = r;
        }
    drawSwatch(rows, colour);
    targets[kOk] = toolkit::cellButton(kButtonRow, 25, 32, 28, bgi::BLACK, "Ok");
    targets[kCancel] = toolkit::cellButton(kButtonRow, 44, 51, 45, bgi::BLACK, "Cancel");
    return targets;
}

// s with the rows and the fill colour, then in force as a redraw sets it.
void storeFillPattern(const PatternRows& rows, int colour) {
    // The parameters are the eight rows from top to bottom, then the colour.
    appendAndDraw(scene::CommandKind::FillPattern,
                  {rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6], rows[7], colour});
}

// The name typed at the prompt (".PAT" added when it has no dot), or nothing
// when none was given.
std::optional<std::string> askPatternName() {
    toolkit::Painter& p = toolkit::painter();
    p.cellPanel(9, 15, 14, 65, {.bevel = true});
    p.textAt(10, 30, kPromptColour, "Pattern name to save?");
    std::string name;
    p.editLine(12, 20, kPromptColour, kNameWidth, true, name);
    if (name.empty()) return std::nullopt;
    // Only the file name part is searched for a dot, so one in a folder name does not count:
    // "TILE" becomes "TILE.PAT", while "TILE.X" stays as typed.
    if (dos::countText(".", fileNameOf(name)) == 0) name += ".PAT";
    return name;
}

}  // namespace

// Edits a local copy of the rows until Ok, Cancel or a negative choice ends the loop. The pattern
// in force and the scene are touched only on Ok, so any other way out discards the edits.
void fillPatternEditor() {
    render::saveGraphicsState();
    PatternRows rows = patternInForce();
    const int colour = fillColourInForce();
    toolkit::screen().saveScreen();
    int chosen = 0;
    for (;;) {
        chosen = waitForChoice(drawEditor(rows, colour));
        if (chosen < 0 || chosen == kOk || chosen == kCancel) break;
        // Cell 19 is row 2, column 3, and its mask is 0x80 >> 3 = 0x10; the exclusive or flips
        // that one bit.
        const int row = (chosen - kFirstCell) / kSide, col = (chosen - kFirstCell) % kSide;
        rows[row] = static_cast<uint8_t>(rows[row] ^ (0x80 >> col));
        // Without this wait a button still held down could flip the cell again on the next pass.
        toolkit::mouse().waitRelease();
    }
    // The swatch changed the fill, so the state is put back before storeFillPattern; a later
    // restore would undo the new pattern.
    render::restoreGraphicsState();
    toolkit::screen().restoreScreen();
    if (chosen == kOk) storeFillPattern(rows, colour);
    toolkit::mouse().waitRelease();
}

// Takes the rows from the chosen file but keeps the fill colour in force, which is read from the
// state saved just before.
void loadFillPattern() {
    render::saveGraphicsState();
    const int colour = fillColourInForce();
    toolkit::screen().saveScreen();
    const std::optional<std::string> path = toolkit::pickFile("", "*.pat", "Load Pattern");
    toolkit::screen().restoreScreen();
    render::restoreGraphicsState();
    if (!path) return;
    std::string text, problem;
    std::optional<PatternRows> rows;
    if (!dos::readFileBytes(*path, &text))
        problem = "cannot be read";
    else
        rows = parsePatternFile(text, &problem);
    // The rows are empty both when the file could not be read and when its text did not parse;
    // problem says which, and the scene stays unchanged.
    if (!rows) {
        toolkit::messageBox(fileNameOf(*path) + ": " + problem + "!");
        return;
    }
    storeFillPattern(*rows, colour);
    toolkit::mouse().waitRelease();
}

// Writes the pattern in force to a file and adds no command to the scene. The rows are taken
// before the prompt is drawn, and an empty name ends the routine without writing.
void saveFillPattern() {
    render::saveGraphicsState();
    const PatternRows rows = patternInForce();
    toolkit::screen().saveScreen();
    const std::optional<std::string> name = askPatternName();
    toolkit::screen().restoreScreen();
    render::restoreGraphicsState();
    if (!name) return;
    safe_write::WriteFailure failure;
    if (!safe_write::writeWholeFile(dos::resolvePath(dos::hostPathOf(*name)), patternFileText(rows), &failure))
        toolkit::messageBox(failure.text());
}

}  // namespace tools
