/*
 * Keeps one constant row per command kind and answers the lookups into that table. Two
 * compile-time checks guard it: the rows must stand in kind order, which lets a kind's number
 * serve as its index, and each parameter must fit its record cell. Lookups by script letter go
 * through two 256-entry pointer indexes built from the rows on first use, and kindOfFcode chooses
 * between them from a stored code. The command lengths are summed at compile time into arrays that
 * run parallel to the rows.
 */
#include "scene/command_kinds.h"

#include "scene/command_record.h"

namespace scene {

namespace {

using K = CommandKind;

// The argument counts parameters from 1, as in parm1, while KindRow::width counts them from 0.
// Values stand in the order of the format, not of the parameters: Line Style shows m2(1), m2(3),
// m4(2), so its %u prints parm2, the one four digits wide.
constexpr ShownValue m2(int parm) { return {Shown::Mega2, static_cast<uint8_t>(parm)}; }
constexpr ShownValue m4(int parm) { return {Shown::Mega4, static_cast<uint8_t>(parm)}; }
constexpr ShownValue colour(int parm) { return {Shown::ColourName, static_cast<uint8_t>(parm)}; }
constexpr ShownValue font(int parm) { return {Shown::FontName, static_cast<uint8_t>(parm)}; }
// Here the argument is a number of characters to show, not a parameter number; like the others it
// must fit a uint8_t.
constexpr ShownValue text(int length) { return {Shown::Text, static_cast<uint8_t>(length)}; }
constexpr ShownValue parm(int parm) { return {Shown::Parm, static_cast<uint8_t>(parm)}; }

// The same byte as the \x1b in the codes of Query and EnterBlockMode, where it is the second
// character.
constexpr char kEscape = 27;

// clang-format off
constexpr KindRow kRows[kKindCount] = {
    {K::TextWindow, "w", "222211", false, "Text Window:  %d, %d, %d, %d", {m2(1), m2(2), m2(3), m2(4)}},
    {K::Viewport, "v", "2222", false, "Viewport:  %d, %d, %d, %d", {m2(1), m2(2), m2(3), m2(4)}},
    {K::ResetWindows, "*", "", false, "Reset Windows", {}},
    {K::EraseWindow, "e", "", false, "Erase Window:", {}},
    {K::EraseView, "E", "", false, "Erase View:", {}},
    {K::Gotoxy, "g", "22", false, "Gotoxy:  %d, %d", {m2(1), m2(2)}},
    {K::Home, "H", "", false, "Home:", {}},
    {K::EraseEol, ">", "", false, "Erase EOL", {}},
    {K::Color, "c", "2", false, "Color:  %s", {colour(1)}},
    {K::SetPalette, "Q", "2222222222222222", false, "Set Palette:", {}},
    {K::OnePalette, "a", "22", false, "One Palette:  %s, %d", {colour(1), m2(2)}},
    {K::WriteMode, "W", "2", false, "Write Mode:  %d", {m2(1)}},
    {K::Move, "m", "22", false, "Move:  %d, %d", {m2(1), m2(2)}},
    {K::Text, "T", "", true, "Text:  %s", {text(35)}},
    {K::TextXY, "@", "22", true, "Text XY:  %d, %d, %s", {m2(1), m2(2), text(25)}},
    {K::FontStyle, "Y", "2222", false, "Font Style:  %s, %d, %d", {font(1), m2(2), m2(3)}},
    {K::Pixel, "X", "22", false, "Pixel:  %d, %d", {m2(1), m2(2)}},
    {K::Line, "L", "2222", false, "Line:  %d, %d, %d, %d", {m2(1), m2(2), m2(3), m2(4)}},
    {K::Rectangle, "R", "2222", false, "Rectangle:  %d, %d, %d, %d", {m2(1), m2(2), m2(3), m2(4)}},
    {K::Bar, "B", "2222", false, "Bar:  %d, %d, %d, %d", {m2(1), m2(2), m2(3), m2(4)}},
    {K::Circle, "C", "222", false, "Circle:  %d, %d, rad=%d", {m2(1), m2(2), m2(3)}},
    {K::Oval, "O", "222222", false, "Oval:  %d, %d, sang=%d, eang=%d", {m2(1), m2(2), m2(3), m2(4)}},
    {K::FilledOval, "o", "2222", false, "Filled Oval:  %d, %d, xrad=%d, yrad=%d", {m2(1), m2(2), m2(3), m2(4)}},
    {K::Arc, "A", "22222", false, "Arc:  %d, %d, sang=%d, eang=%d, rad=%d", {m2(1), m2(2), m2(3), m2(4), m2(5)}},
    {K::OvalArc, "V", "222222", false, "Oval Arc:  %d, %d, sang=%d, eang%d", {m2(1), m2(2), m2(3), m2(4)}},
    {K::PieSlice, "I", "22222", false, "Pie Slice:  %d, %d, sang=%d, eang=%d", {m2(1), m2(2), m2(3), m2(4)}},
    {K::OvalPieSlice, "i", "222222", false, "Oval Pie Slice:  %d, %d, sang=%d, eang=%d", {m2(1), m2(2), m2(3), m2(4)}},
    {K::Bezier, "Z", "222222222", false, "Bezier:  %d, %d, %d, %d", {m2(1), m2(2), m2(7), m2(8)}},
    {K::Polygon, "P", "2", true, "Polygon:  %d", {m2(1)}},
    {K::FillPolygon, "p", "2", true, "Fill Polygon:  Points=%d", {m2(1)}},
    {K::Fill, "F", "222", false, "Fill:  %d, %d, %s", {m2(1), m2(2), colour(3)}},
    {K::LineStyle, "=", "242", false, "Line Style:  %d, %d, %u", {m2(1), m2(3), m4(2)}},
    {K::FillStyle, "S", "22", false, "Fill Style:  %d, %s", {m2(1), colour(2)}},
    {K::FillPattern, "s", "222222222", false, "Fill Pattern:  Custom", {}},
    {K::Mouse, "1M", "22222115", true, "Mouse:  %d, %d, %d, %d, %d", {m2(1), m2(2), m2(3), m2(4), m2(6)}, 7, "00000"},
    {K::KillMouseFields, "1K", "", false, "Kill Mouse Fields:", {}},
    {K::BeginText, "1T", "22222", false, "Begin Text:  %d, %d, %d, %d", {m2(1), m2(2), m2(3), m2(4)}},
    {K::RegionText, "1t", "1", true, "Region Text:  %d, %s", {m2(1), text(30)}},
    {K::EndText, "1E", "", false, "End Text:", {}},
    {K::GetImage, "1C", "22221", false, "Get Image:  %d, %d, %d, %d", {m2(1), m2(2), m2(3), m2(4)}},
    {K::PutImage, "1P", "2221", false, "Put Image:  %d, %d, %d", {m2(1), m2(2), m2(3)}},
    {K::WriteIcon, "1W", "1", true, "Write Icon:  %s", {text(35)}},
    {K::LoadIcon, "1I", "22212", true, "Load Icon:  %d, %d, %d, %s, %s", {m2(1), m2(2), m2(3), parm(4), text(20)}, 4, "01"},
    {K::ButtonStyle, "1B", "222422222222226", false, "Button Style:  %d, %d, %d", {m2(1), m2(2), m2(3)}},
    {K::Button, "1U", "2222211", true, "Button:  %d, %d, %d, %d, %s", {m2(1), m2(2), m2(3), m2(4), text(20)}},
    {K::Define, "1D", "32", true, "Define:  %s", {text(35)}},
    {K::Query, "1\x1b", "13", true, "Query:  %d, %s", {m2(1), text(30)}},
    {K::CopyRegion, "1G", "222222", false, "Copy Region:  %d, %d, %d, %d, dest=%d", {m2(1), m2(2), m2(3), m2(4), m2(6)}},
    {K::ReadScene, "1R", "8", true, "Read Scene:  %s", {text(35)}},
    {K::FileQuery, "1F", "24", true, "File Query:  %d, %s", {m2(1), text(25)}},
    {K::EnterBlockMode, "9\x1b", "1124", true, "Enter Block Mode:", {}},
    {K::EndRip, "#", "", false, "End Rip:", {}},
    {K::TextData, kTextDataCode, "", true, "Text data:  %s", {text(35)}},
    {K::Polyline, "l", "2", true, "Polyline:  %d", {m2(1)}},
    {K::Unknown, kUnknownCode, "", true, "Unknown:  %s", {text(35)}},
};
// clang-format on

constexpr bool rowsInKindOrder() {
    // Row 0 must hold kind 1 and row 54 kind 55. If fewer rows than kKindCount are given, the rest
    // are filled with kind 0, so a forgotten row fails here too.
    for (int i = 0; i < kKindCount; ++i)
        if (kindNumber(kRows[i].kind) != i + kFirstKind) return false;
    return true;
}
// findKindRow, kindRow and the length arrays all index by kind number without searching, so a row
// out of place would silently describe another command.
static_assert(rowsInKindOrder(), "one row per kind, in kind order");

// A command is read straight into its table cells.
constexpr bool parametersFitTheirCells() {
    // Parameter i, counted from 0, lands in field kParm1 + i. Button Style, for example, has
    // fifteen parameters; its fourth is 4 wide and its last 6, just the widths of parm4 and
    // parm15.
    for (const KindRow& row : kRows) {
        // The record has sixteen parm fields, and its fcode field is two characters wide. The
        // count is tested first, so the width loop below cannot run past the parm fields.
        if (row.paramCount() > 16 || static_cast<int>(row.code.size()) > kFieldWidths[kFcode]) return false;
        for (int i = 0; i < row.paramCount(); ++i)
            if (row.width(i) > kFieldWidths[kParm1 + i]) return false;
    }
    return true;
}
static_assert(parametersFitTheirCells(), "every parameter fits its table cell");

using Index = std::array<const KindRow*, 256>;

// Level 0 holds the one-character codes, level 1 the codes "1x"; the text data
// and verbatim records have no code a script could hold.
Index buildIndex(bool level1) {
    // Starts with all entries null, so a letter no row claims looks up as null.
    Index index{};
    for (const KindRow& row : kRows) {
        if (row.kind == K::TextData || row.kind == K::Unknown) continue;
        // The leading 1 is dropped and the second character becomes the index, so "1M" is found
        // under M. EnterBlockMode, with its "9" and Escape, fits neither level and is reached
        // through blockModeCommand. The cast keeps the index within 0..255 even where char is
        // signed.
        if (level1 && row.code.size() == 2 && row.code[0] == '1')
            index[static_cast<unsigned char>(row.code[1])] = &row;
        if (!level1 && row.code.size() == 1) index[static_cast<unsigned char>(row.code[0])] = &row;
    }
    return index;
}

// Built on the first call and then kept. The pointers lead into kRows, which is constant and lives
// as long as the program, so callers may hold on to them.
const Index& level0Index() {
    static const Index index = buildIndex(false);
    return index;
}

// Case matters: T gives BeginText and t gives RegionText. The same letter can mean something else
// on level 0, where T is Text.
const Index& level1Index() {
    static const Index index = buildIndex(true);
    return index;
}

}  // namespace

namespace {
// Worked out once: the reader and the writer ask for every command.
struct KindLengths {
    // Both arrays must start at zero, because the parameter widths are added up in place.
    std::array<int, kKindCount> params{}, fixed{};
};
constexpr KindLengths kLengths = [] {
    KindLengths lengths;
    for (const KindRow& row : kRows) {
        // Gives the same index as the row's position in kRows; the two length getters repeat this
        // calculation.
        const size_t at = static_cast<size_t>(kindNumber(row.kind) - kFirstKind);
        for (int i = 0; i < row.paramCount(); ++i) lengths.params[at] += row.width(i);
        // The code plus all parameters: Line is 1 + 8 = 9 and Mouse is 2 + 17 = 19. EndRip is the
        // exception, counted as three # with two bars between them instead of its one-character
        // code.
        lengths.fixed[at] = row.kind == K::EndRip ? 5 : static_cast<int>(row.code.size()) + lengths.params[at];  // "#|#|#"
    }
    return lengths;
}();
}  // namespace

// Looks the length up by the row's own kind, so the row must hold a known kind.
int KindRow::fixedLength() const { return kLengths.fixed[static_cast<size_t>(kindNumber(kind) - kFirstKind)]; }
int KindRow::paramLength() const { return kLengths.params[static_cast<size_t>(kindNumber(kind) - kFirstKind)]; }

std::span<const KindRow> kindRows() { return kRows; }

// The range test comes before the indexing, so this is the lookup for a number that may be out of
// range, such as 0 or 56.
const KindRow* findKindRow(CommandKind kind) {
    return isKnownKind(kind) ? &kRows[kindNumber(kind) - kFirstKind] : nullptr;
}

// Indexes without a test; a kind outside 1..55 would read outside the table.
const KindRow& kindRow(CommandKind kind) { return kRows[kindNumber(kind) - kFirstKind]; }

// An unsigned char cannot leave the 256 entries, so any byte may be asked for; the result is null
// when no command has it.
const KindRow* level0Command(unsigned char letter) { return level0Index()[letter]; }
const KindRow* level1Command(unsigned char letter) { return level1Index()[letter]; }
// Only one row has a code that starts with 9, so it needs no index of its own.
const KindRow* blockModeCommand() { return &kindRow(K::EnterBlockMode); }

std::optional<CommandKind> kindOfFcode(std::string_view fcode) {
    if (fcode == kTextDataCode) return K::TextData;
    if (fcode == kUnknownCode) return K::Unknown;
    if (fcode.empty()) return std::nullopt;
    const unsigned char first = static_cast<unsigned char>(fcode[0]);
    // A missing second character counts as a blank, so "T" and the padded "T " give the same kind.
    const unsigned char second = fcode.size() > 1 ? static_cast<unsigned char>(fcode[1]) : ' ';
    // "1M" goes to level 1 under M, while "1" alone looks up a blank there and finds nothing. "9"
    // needs Escape after it. For the other letters the second character is ignored, so "Lx" still
    // gives Line; only T insists on a blank.
    const KindRow* row = nullptr;
    if (first == '1')
        row = level1Command(second);
    else if (first == '9')
        row = second == kEscape ? blockModeCommand() : nullptr;
    else if (first != 'T' || second == ' ')  // "T" and a second letter is no Text command
        row = level0Command(first);
    if (!row) return std::nullopt;
    return row->kind;
}

}  // namespace scene
