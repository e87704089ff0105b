// The line pattern editor: the sixteen bits of the user line pattern as
// toggles, the thickness, and a sample line drawn with them.
#include <array>
#include <string>

#include "platform/bgi/graphics.h"
#include "render/drawing_state.h"
#include "render/executors.h"
#include "scene/command_record.h"
#include "scene/meganum.h"
#include "scene/store_command.h"
#include "toolkit/screen_objects.h"
#include "toolkit/small_panels.h"
#include "tools/pattern_editors.h"
#include "tools/style_support.h"

namespace tools {

namespace {


constexpr int kBits = 16;
constexpr int kBitRow = 14;
constexpr int kFirstBitCol = 16;  // bit 0, the line's first pixel, at the left
// Columns from one toggle to the next: bit 15 sits at column 16 + 3 * 15 = 61, inside the panel
// that ends at 68.
constexpr int kBitPitch = 3;
constexpr int kThicknessRow = 17;
constexpr int kSampleRow = 20;
constexpr int kButtonRow = 23;
// In the order of kThin and kThick, so a clicked target minus kThin is the index here.
constexpr int kThicknesses[] = {bgi::NORM_WIDTH, bgi::THICK_WIDTH};
// Indexed by the BGI line style number, for the styles below USERBIT_LINE.
constexpr unsigned kStylePatterns[] = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};  // solid, dotted, centre, dashed

// The targets in the order a click tests them.
enum Target { kFirstBit = 0, kThin = kBits, kThick, kOk, kCancel, kTargetCount };

struct LineChoice {
    unsigned pattern;
    int thickness;
};

// Turns the current line setting into something the toggles can show. A predefined style is
// replaced by its bit pattern from the table, a user pattern is cut to its low sixteen bits, and a
// thickness other than THICK_WIDTH becomes NORM_WIDTH.
LineChoice lineInForce() {
    bgi::linesettingstype line;
    bgi::getlinesettings(&line);
    const bool predefined = line.linestyle >= 0 && line.linestyle < bgi::USERBIT_LINE;
    return {predefined ? kStylePatterns[line.linestyle] : line.upattern & 0xFFFF,
            line.thickness == bgi::THICK_WIDTH ? bgi::THICK_WIDTH : bgi::NORM_WIDTH};
}

// The sample: a black strip with the line in the drawing colour (white for a
// black one), drawn with the candidate pattern and thickness.
void drawSample(const LineChoice& choice, int colour) {
    toolkit::Painter& p = toolkit::painter();
    // The strip runs from one column before the first toggle to column 16 + 48 = 64, just past the
    // last one, so the sample lines up with the bits above it.
    const int left = p.cellX(kFirstBitCol - 1), right = p.cellX(kFirstBitCol + kBitPitch * kBits);
    const int y = p.cellY(kSampleRow) + 3;
    toolkit::fillSolid(left, y - 5, right, y + 5, bgi::BLACK);
    bgi::setcolor(colour == bgi::BLACK ? bgi::WHITE : colour);
    bgi::setlinestyle(bgi::USERBIT_LINE, choice.pattern, choice.thickness);
    bgi::line(left + 4, y, right - 4, y);
    // Back to a plain solid line, since drawEditor goes on to draw the buttons after the sample
    // and they must not take the candidate pattern.
    bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
}

// Draws the whole editor anew for the given choice and returns the click areas, stored under their
// Target numbers so that the index of a hit names what was clicked.
std::array<bgi::Rect, kTargetCount> drawEditor(const LineChoice& choice, int colour) {
    toolkit::Painter& p = toolkit::painter();
    std::array<bgi::Rect, kTargetCount> targets;
    p.cellPanel(9, 12, 25, 68, {.bevel = true});
    p.textAt(10, 31, bgi::BLUE, "Line Pattern Editor");
    p.textAt(kBitRow - 2, kFirstBitCol, bgi::BLACK, "Pattern (first pixel at the left)");
    // Bit 0 is the leftmost toggle: for 0xCCCC the first two are off, the next two on, and so on
    // across the sixteen.
    for (int bit = 0; bit < kBits; ++bit)
        targets[kFirstBit + bit] = toolkit::choiceButton(kBitRow, kFirstBitCol + kBitPitch * bit, bgi::BLACK, 1, "",
                                                         (choice.pattern >> bit) & 1);
    p.textAt(kThicknessRow, kFirstBitCol, bgi::BLACK, "Thickness");
    targets[kThin] = toolkit::choiceButton(kThicknessRow, 28, bgi::BLACK, 1, "1", choice.thickness == kThicknesses[0]);
    targets[kThick] = toolkit::choiceButton(kThicknessRow, 32, bgi::BLACK, 1, "3", choice.thickness == kThicknesses[1]);
    drawSample(choice, colour);
    targets[kOk] = toolkit::cellButton(kButtonRow, 24, 31, 27, bgi::BLACK, "Ok");
    targets[kCancel] = toolkit::cellButton(kButtonRow, 48, 55, 49, bgi::BLACK, "Cancel");
    return targets;
}

// Stores the style as a user pattern in every case, even when the bits equal a predefined style.
// The record it fills stays current, and linePatternEditor then executes it.
void storeLineStyle(const LineChoice& choice) {
    scene::CommandRecord& record = scene::current();
    record.fcode = std::string(scene::kindRow(scene::CommandKind::LineStyle).code);
    record.parm[1] = scene::encodeMega2(bgi::USERBIT_LINE);
    record.parm[2] = scene::encodeMega4(choice.pattern);
    record.parm[3] = scene::encodeMega2(static_cast<int16_t>(choice.thickness));
    scene::storeCommand(scene::CommandKind::LineStyle, scene::kAppend);
}

}  // namespace

void linePatternEditor() {
    render::saveGraphicsState();
    // Taken from the saved state because drawing the editor changes the current colour.
    const int colour = render::savedGraphicsState().settings.colour();
    LineChoice choice = lineInForce();
    toolkit::screen().saveScreen();
    int chosen = 0;
    for (;;) {
        chosen = waitForChoice(drawEditor(choice, colour));
        if (chosen < 0 || chosen == kOk || chosen == kCancel) break;
        // Flips the one bit that was clicked: the third toggle turns 0xFFFF into 0xFFFB, and a
        // second click brings it back.
        if (chosen < kThin)
            choice.pattern ^= 1u << (chosen - kFirstBit);
        else
            choice.thickness = kThicknesses[chosen - kThin];
        // Without this wait, one long press could flip the same bit again on the next turn.
        toolkit::mouse().waitRelease();
    }
    // Must come before the executor below; restoring afterwards would put the old line style back
    // over the new one.
    render::restoreGraphicsState();
    toolkit::screen().restoreScreen();
    if (chosen == kOk) {
        storeLineStyle(choice);
        // Runs the record just stored, so the new style takes effect the way the stored command
        // sets it.
        render::executorFor(scene::CommandKind::LineStyle)(scene::current());
    }
    toolkit::mouse().waitRelease();
}

}  // namespace tools
