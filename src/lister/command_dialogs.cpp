/*
 * Picks and runs the edit dialog for the current command record, from a table with one row per
 * command kind. editCommand turns the record's fcode into a kind, uses the kind's number as an
 * index into the table, and then calls a dialog of the kind's own or hands the row to
 * runFormDialog. That function fills a form from the record's parameters, lets the user edit it,
 * and writes the texts back and stores the record only when the way the form ended asks for it.
 * The index lookup depends on the table's order, which is checked when the program is compiled.
 */
#include "lister/command_dialogs.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>

#include "lister/form_runner.h"
#include "scene/command_record.h"

namespace lister {

namespace {

using K = scene::CommandKind;
constexpr FieldForm kRaw = FieldForm::Raw;

// Fields shared by several commands.
constexpr FieldSpec kCorners[] = {
    {"Start X:", 1, {11, 25}, {11, 34}, 3},
    {"Start Y:", 2, {14, 25}, {14, 34}, 3},
    {"Stop X:", 3, {11, 42}, {11, 50}, 3},
    {"Stop Y:", 4, {14, 42}, {14, 50}, 3},
};
// Besides serving several kinds directly, these two rows are copied into kCircle, kFill and
// kPutImage, so a changed cell here moves the fields on those forms too.
constexpr FieldSpec kPoint[] = {
    {"Start X:", 1, {11, 33}, {11, 42}, 3},
    {"Start Y:", 2, {14, 33}, {14, 42}, 3},
};
// Oval, Oval Arc and Oval Pie Slice use the whole table. kFilledOval borrows the first two rows
// and kPieSlice the first four, so the order of the rows matters as well as their contents.
constexpr FieldSpec kOval[] = {
    {"Start X:", 1, {11, 22}, {11, 31}, 3},
    {"Start Y:", 2, {14, 22}, {14, 31}, 3},
    {"Start Angle:", 3, {17, 18}, {17, 31}, 3},
    {"End Angle:", 4, {11, 44}, {11, 55}, 3},
    {"Radius X:", 5, {14, 45}, {14, 55}, 3},
    {"Radius Y:", 6, {17, 45}, {17, 55}, 3},
};

// Five fields, but on only two rows of the screen (11 and 14), so the box in kDialogs ends at 14 +
// 2 * 3 = 20.
constexpr FieldSpec kArc[] = {
    {"Start X:", 1, {11, 25}, {11, 34}, 3},
    {"Start Y:", 2, {11, 42}, {11, 51}, 3},
    {"Start Angle:", 3, {14, 17}, {14, 30}, 3},
    {"End Angle:", 4, {14, 36}, {14, 47}, 3},
    {"Radius:", 5, {14, 52}, {14, 60}, 3},
};
// The labels "Y:" repeat, so the parameter number is what tells the fields apart: each point takes
// an odd number for X and the next even one for Y.
constexpr FieldSpec kBezier[] = {
    {"1 X:", 1, {11, 20}, {11, 25}, 3}, {"Y:", 2, {11, 29}, {11, 32}, 3},
    {"2 X:", 3, {11, 42}, {11, 47}, 3}, {"Y:", 4, {11, 52}, {11, 55}, 3},
    {"3 X:", 5, {14, 20}, {14, 25}, 3}, {"Y:", 6, {14, 29}, {14, 32}, 3},
    {"4 X:", 7, {14, 42}, {14, 47}, 3}, {"Y:", 8, {14, 52}, {14, 55}, 3},
    {"Segments:", 9, {17, 32}, {17, 42}, 3},
};
constexpr FieldSpec kCircle[] = {
    kPoint[0], kPoint[1],
    {"Radius:", 3, {17, 34}, {17, 42}, 3},
};
constexpr FieldSpec kColor[] = {
    {"Color:", 1, {11, 35}, {11, 42}, 2},
};
constexpr FieldSpec kFill[] = {
    kPoint[0], kPoint[1],
    {"Color:", 3, {17, 35}, {17, 42}, 2},
};
// Patterns 1 to 4 run down the left column and 5 to 8 down the right one. With the color below
// them there are five rows, which gives the box bottom 14 + 5 * 3 = 29.
constexpr FieldSpec kFillPattern[] = {
    {"Pattern 1:", 1, {11, 20}, {11, 31}, 3}, {"Pattern 2:", 2, {14, 20}, {14, 31}, 3},
    {"Pattern 3:", 3, {17, 20}, {17, 31}, 3}, {"Pattern 4:", 4, {20, 20}, {20, 31}, 3},
    {"Pattern 5:", 5, {11, 44}, {11, 55}, 3}, {"Pattern 6:", 6, {14, 44}, {14, 55}, 3},
    {"Pattern 7:", 7, {17, 44}, {17, 55}, 3}, {"Pattern 8:", 8, {20, 44}, {20, 55}, 3},
    {"Color:", 9, {23, 35}, {23, 42}, 2},
};
constexpr FieldSpec kFillStyle[] = {
    {"Pattern:", 1, {11, 34}, {11, 43}, 3},
    {"Color:", 2, {14, 36}, {14, 43}, 3},
};
// The radii are parameters 3 and 4 here but 5 and 6 in kOval, so kOval's radius rows cannot be
// reused.
constexpr FieldSpec kFilledOval[] = {
    kOval[0], kOval[1],
    {"Radius X:", 3, {11, 44}, {11, 54}, 3},
    {"Radius Y:", 4, {14, 44}, {14, 54}, 3},
};
constexpr FieldSpec kFontStyle[] = {
    {"Font:", 1, {11, 37}, {11, 43}, 3},
    {"Direction:", 2, {14, 32}, {14, 43}, 1},
    {"Char Size:", 3, {17, 32}, {17, 43}, 2},
};
// Pattern is stored as four digits. Its five characters can say at most 99999, which is well below
// the largest four-digit value, so what is typed there is not cut down at the top.
constexpr FieldSpec kLineStyle[] = {
    {"Line Style:", 1, {11, 31}, {11, 43}, 2},
    {"Pattern:", 2, {14, 34}, {14, 43}, 5, FieldForm::Mega4},
    {"Thickness:", 3, {17, 32}, {17, 43}, 2},
};
// Parameter 5 has no field. runFormDialog fills it in because the row in kDialogs carries
// ClearsReserved.
constexpr FieldSpec kLoadIcon[] = {
    kCorners[0], kCorners[1],
    {"Mode:", 3, {11, 47}, {11, 53}, 3},
    {"Clipboard:", 4, {14, 42}, {14, 53}, 3, kRaw},
};
constexpr FieldSpec kOnePalette[] = {
    {"Color:", 1, {11, 34}, {11, 41}, 3},
    {"Value:", 2, {14, 34}, {14, 41}, 3},
};
constexpr FieldSpec kPieSlice[] = {
    kOval[0], kOval[1], kOval[2], kOval[3],
    {"Radius:", 5, {14, 46}, {14, 55}, 3},
};
constexpr FieldSpec kPutImage[] = {
    kPoint[0], kPoint[1],
    {"Mode:", 3, {17, 36}, {17, 42}, 1},
};
// Six rows in the fullest columns give the box bottom 14 + 6 * 3 = 32.
constexpr FieldSpec kSetPalette[] = {
    {"Color 1:", 1, {11, 17}, {11, 25}, 3},    {"Color 2:", 2, {14, 17}, {14, 25}, 3},
    {"Color 3:", 3, {17, 17}, {17, 25}, 2},    {"Color 4:", 4, {20, 17}, {20, 25}, 5},
    {"Color 5:", 5, {23, 17}, {23, 25}, 3},    {"Color 6:", 6, {26, 17}, {26, 25}, 3},
    {"Color 7:", 7, {11, 32}, {11, 41}, 3},    {"Color 8:", 8, {14, 32}, {14, 41}, 3},
    {"Color 9:", 9, {17, 32}, {17, 41}, 3},    {"Color 10:", 10, {20, 32}, {20, 41}, 3},
    {"Color 11:", 11, {23, 32}, {23, 41}, 3},  {"Color 12:", 12, {26, 32}, {26, 41}, 3},
    {"Color 13:", 13, {11, 46}, {11, 57}, 3},  {"Color 14:", 14, {14, 46}, {14, 57}, 3},
    {"Color 15:", 15, {17, 46}, {17, 57}, 3},  {"Color 16:", 16, {20, 46}, {20, 57}, 3},
};
// Wrap and Size are raw: the one character typed is stored as it stands, while the four
// coordinates are converted from decimal.
constexpr FieldSpec kTextWindow[] = {
    {"Start X:", 1, {11, 21}, {11, 31}, 3},
    {"Start Y:", 2, {14, 21}, {14, 31}, 3},
    {"Stop X:", 3, {17, 22}, {17, 31}, 3},
    {"Stop Y:", 4, {11, 44}, {11, 55}, 3},
    {"Wrap:", 5, {14, 46}, {14, 55}, 1, kRaw},
    {"Size:", 6, {17, 46}, {17, 55}, 1, kRaw},
};
// The numbering starts at 2. Parameter 1 is not on the form, and since only listed fields are
// written back, it keeps the value the record was loaded with.
constexpr FieldSpec kMouse[] = {
    {"Start X:", 2, {11, 21}, {11, 31}, 3},
    {"Start Y:", 3, {14, 21}, {14, 31}, 3},
    {"Stop X:", 4, {17, 22}, {17, 31}, 3},
    {"Stop Y:", 5, {11, 44}, {11, 55}, 3},
    {"Invert:", 6, {14, 45}, {14, 55}, 1, kRaw},
    {"Clear:", 7, {17, 46}, {17, 55}, 1, kRaw},
};
constexpr FieldSpec kWriteMode[] = {
    {"Mode:", 1, {11, 35}, {11, 41}, 1},
};

// What a dialog does besides its fields.
enum class Extra : uint8_t {
    None,
    ClearsReserved,  // Load Icon: its reserved parameter is written as "00"
    ShowsText,       // a command kept verbatim: its text shown, not editable
};

// One row of kDialogs. Only the bottom of the box varies; top, left and right come from the
// defaults of FormBox. The span refers to one of the constant tables above and does not own it.
struct CommandDialog {
    K kind;
    std::string_view title;
    int16_t boxBottom;  // 14 without fields, then 3 rows more per row of fields
    std::span<const FieldSpec> fields = {};
    Extra extra = Extra::None;
    void (*custom)() = nullptr;  // a dialog of its own instead of the form
};

// Leaves room for the title on row 8 and the buttons on row 12, two rows above the bottom.
constexpr int16_t kNoFields = 14;

// In kind order.
constexpr CommandDialog kDialogs[] = {
    {K::TextWindow, "Text Window", 23, kTextWindow},
    {K::Viewport, "Viewport", 20, kCorners},
    {K::ResetWindows, "Reset Windows", kNoFields},
    {K::EraseWindow, "Erase Window", kNoFields},
    {K::EraseView, "Erase View", kNoFields},
    {K::Gotoxy, "Goto XY", 20, kPoint},
    {K::Home, "Home", kNoFields},
    {K::EraseEol, "Erase Eol", kNoFields},
    {K::Color, "Color", 17, kColor},
    {K::SetPalette, "Set Palette", 32, kSetPalette},
    {K::OnePalette, "One Palette", 20, kOnePalette},
    {K::WriteMode, "Mode", 17, kWriteMode},
    {K::Move, "Move to", 20, kPoint},
    {K::Text, "Text", kNoFields},
    {K::TextXY, "Text XY", 20, kPoint},
    {K::FontStyle, "Font Style", 23, kFontStyle},
    {K::Pixel, "Pixel", 20, kPoint},
    {K::Line, "Line", 20, kCorners},
    {K::Rectangle, "Rectangle", 20, kCorners},
    {K::Bar, "Bar", 20, kCorners},
    {K::Circle, "Circle", 23, kCircle},
    {K::Oval, "Oval", 23, kOval},
    {K::FilledOval, "Filled Oval", 20, kFilledOval},
    {K::Arc, "Arc", 20, kArc},
    {K::OvalArc, "Oval Arc", 23, kOval},
    {K::PieSlice, "Pie Slice", 23, kPieSlice},
    {K::OvalPieSlice, "Oval Pie Slice", 23, kOval},
    {K::Bezier, "Bezier Curve", 23, kBezier},
    {K::Polygon, "Polygon", kNoFields},
    {K::FillPolygon, "Fill Polygon", kNoFields},
    {K::Fill, "Fill", 23, kFill},
    {K::LineStyle, "Line Style", 23, kLineStyle},
    {K::FillStyle, "Fill Style", 20, kFillStyle},
    {K::FillPattern, "Fill Pattern", 29, kFillPattern},
    {K::Mouse, "Mouse", 23, kMouse},
    {K::KillMouseFields, "Kill Mouse Fields", kNoFields},
    {K::BeginText, "Begin Text", kNoFields},
    {K::RegionText, "Region Text", kNoFields},
    {K::EndText, "End Text", kNoFields},
    {K::GetImage, "Get Image", 20, kCorners},
    {K::PutImage, "Put Image", 23, kPutImage},
    {K::WriteIcon, "Write Icon", kNoFields},
    {K::LoadIcon, "Load Icon", 20, kLoadIcon, Extra::ClearsReserved},
    {K::ButtonStyle, "Button Style", kNoFields},
    {K::Button, "Button", 0, {}, Extra::None, buttonDialog},
    {K::Define, "Define", kNoFields},
    {K::Query, "Query", kNoFields},
    {K::CopyRegion, "Copy Region", kNoFields},
    {K::ReadScene, "Read Scene", kNoFields},
    {K::FileQuery, "File Query", kNoFields},
    {K::EnterBlockMode, "Enter Block Mode", kNoFields},
    {K::EndRip, "Rip No More", kNoFields},
    {K::TextData, "Text", kNoFields},
    {K::Polyline, "Polyline", kNoFields},
    {K::Unknown, "Unknown Command", 17, {}, Extra::ShowsText},
};

// Checks that the row at index i holds the kind numbered i + kFirstKind, and that no kind lacks a
// row. A row left out or swapped would otherwise open the wrong form for the kinds it displaces.
constexpr bool dialogsInKindOrder() {
    for (size_t i = 0; i < std::size(kDialogs); ++i)
        if (scene::kindNumber(kDialogs[i].kind) != static_cast<int>(i) + scene::kFirstKind) return false;
    return std::size(kDialogs) == scene::kKindCount;
}
// A new command kind needs its row in kDialogs at the matching place, or the build stops here.
static_assert(dialogsInKindOrder(), "one dialog per command kind, in kind order");

// An index into record.parm, counted like FieldSpec::parm: the parameter right after the last
// field of kLoadIcon.
constexpr size_t kReservedOfLoadIcon = 5;

// Runs the common form on the current record. The user edits form.values, not the record, so
// Cancel, Delete, a right click or a failure leaves the loaded record's parameters alone.
void runFormDialog(const CommandDialog& dialog) {
    scene::CommandRecord& record = scene::current();
    EditForm form{.title = dialog.title,
                  .box = {.bottom = dialog.boxBottom},
                  .fields = dialog.fields,
                  .values = fieldTexts(record, dialog.fields)};
    // The form gets a copy to display. The record's own text is not changed by this dialog, even
    // when the form shows only its beginning.
    if (dialog.extra == Extra::ShowsText) form.shownText = record.longText;
    const FormResult result = runEditForm(form);
    if (!result.stores()) return;
    // The listed fields are written back whether or not they were edited, so numbers are encoded
    // anew. This must come before storeEditedRecord, which stores the current record as it then
    // stands.
    for (size_t i = 0; i < dialog.fields.size(); ++i) storeFieldText(record, dialog.fields[i], form.values[i]);
    if (dialog.extra == Extra::ClearsReserved) record.parm[kReservedOfLoadIcon] = "00";
    storeEditedRecord(dialog.kind, result);
}

// Keeps the pointer in a static local, which is null before the first assignment. It can therefore
// be set from start-up code without depending on the order in which other files are initialized.
CustomDialog& buttonStyleDialog() {
    static CustomDialog dialog = nullptr;
    return dialog;
}

}  // namespace

void setButtonStyleDialog(CustomDialog dialog) { buttonStyleDialog() = dialog; }

// The kind's number becomes the index directly: the kind numbered kFirstKind gives index 0, "Text
// Window". The kind must therefore be one of those in the table.
std::string_view dialogTitle(K kind) { return kDialogs[scene::kindNumber(kind) - scene::kFirstKind].title; }

void editCommand() {
    const std::optional<K> kind = scene::kindOfFcode(scene::current().fcode);
    // Without a kind there is no index into kDialogs, so the record is left as it is.
    if (!kind) return;
    const CommandDialog& dialog = kDialogs[scene::kindNumber(*kind) - scene::kFirstKind];
    // The Button Style dialog is looked up at each call because kDialogs is constant and cannot
    // hold a pointer set at run time. When it is null, the row's own form with no fields is run.
    CustomDialog custom = *kind == K::ButtonStyle ? buttonStyleDialog() : dialog.custom;
    if (custom) custom();
    else runFormDialog(dialog);
}

}  // namespace lister
