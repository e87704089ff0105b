// Every kind of command the scene holds, and one row per kind: its RIPscrip code,
// the width of each parameter, whether a text parameter ends it, and the format of
// its description. The reader, the writer, the descriptions and the redraw all
// look a kind up here; the tables of later parts are keyed by the same CommandKind.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace scene {

enum class CommandKind : int16_t {
    TextWindow = 1,
    Viewport,
    ResetWindows,
    EraseWindow,
    EraseView,
    Gotoxy,
    Home,
    EraseEol,
    Color,
    SetPalette,
    OnePalette,
    WriteMode,
    Move,
    Text,
    TextXY,
    FontStyle,
    Pixel,
    Line,
    Rectangle,
    Bar,
    Circle,
    Oval,
    FilledOval,
    Arc,
    OvalArc,
    PieSlice,
    OvalPieSlice,
    Bezier,
    Polygon,
    FillPolygon,
    Fill,
    LineStyle,
    FillStyle,
    FillPattern,
    Mouse,
    KillMouseFields,
    BeginText,
    RegionText,
    EndText,
    GetImage,
    PutImage,
    WriteIcon,
    LoadIcon,
    ButtonStyle,
    Button,
    Define,
    Query,
    CopyRegion,
    ReadScene,
    FileQuery,
    EnterBlockMode,
    EndRip,
    TextData,  // a line of plain text
    Polyline,  // the polyline of RIPscrip 1.54
    Unknown,   // a command kept verbatim
};

constexpr int kFirstKind = 1;
constexpr int kLastKind = 55;
constexpr int kKindCount = kLastKind;

constexpr int kindNumber(CommandKind kind) { return static_cast<int>(kind); }
constexpr bool isKnownKind(CommandKind kind) {
    return kindNumber(kind) >= kFirstKind && kindNumber(kind) <= kLastKind;
}

// What fills one %d, %u or %s of a description.
enum class Shown : uint8_t {
    None,
    Mega2,      // parm<arg> as a 2-digit MegaNum
    Mega4,      // parm<arg> as a 4-digit MegaNum, its low 16 bits
    ColourName,  // parm<arg> as a colour name
    FontName,   // parm<arg> as a font name
    Text,       // the first <arg> characters of the text parameter
    Parm,       // parm<arg> as it stands
};

struct ShownValue {
    Shown how = Shown::None;
    uint8_t arg = 0;
};

struct KindRow {
    CommandKind kind;
    std::string_view code;         // the record's fcode; after the "|" in a script
    std::string_view widths;       // one digit per parameter: parameter i goes into parm(i + 1)
    bool hasText;                  // a text parameter (the lparm memo) follows
    std::string_view description;  // printf-like: %d, %u and %s only
    std::array<ShownValue, 6> shown;
    int fixedParam = -1;              // a parameter the writer always writes as...
    std::string_view fixedText = {};  // ...this text, whatever the record holds

    constexpr int paramCount() const { return static_cast<int>(widths.size()); }
    constexpr int width(int param) const { return widths[param] - '0'; }
    // Characters of the command after its "|", without the text.
    int fixedLength() const;
    // Characters of all its parameters.
    int paramLength() const;
};

// The codes of the two records that are no RIPscrip command.
constexpr std::string_view kTextDataCode = "TX";
constexpr std::string_view kUnknownCode = "??";

// All rows, in kind order.
std::span<const KindRow> kindRows();
// The row of a kind; null for a number outside 1..55.
const KindRow* findKindRow(CommandKind kind);
const KindRow& kindRow(CommandKind kind);  // kind must be known

// The kind of a record's fcode as the table holds it ("L ", "1M", "TX", ...): the
// first character selects it, for "1" and "9" also the second. Nothing for a code
// no kind has.
std::optional<CommandKind> kindOfFcode(std::string_view fcode);

// The reader's lookups: the command after "|" (level 0), after "|1" (level 1),
// or "|9" and Escape.
const KindRow* level0Command(unsigned char letter);
const KindRow* level1Command(unsigned char letter);
const KindRow* blockModeCommand();

}  // namespace scene
