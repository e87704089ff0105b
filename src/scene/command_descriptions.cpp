#include "scene/command_descriptions.h"

#include <array>
#include <charconv>
#include <string_view>
#include <vector>

#include "scene/meganum.h"

namespace scene {

namespace {

const char* const kColorNames[16] = {"Black", "Blue",   "Green",  "Cyan",  "Red",  "Magenta",  "Brown",  "LGray",
                                     "DGray", "LBlue",  "LGreen", "LCyan", "LRed", "LMagenta", "Yellow", "White"};

// Number 7, the triplex script font, shows as "Triplex" too.
const char* const kFontNames[11] = {"Default", "Triplex", "Small",   "Sans Serif", "Gothic", "Script",
                                    "Simplex", "Triplex", "Complex", "European",   "Bold"};

// A %s argument stops at a NUL byte, as it did in C.
void appendUpToNul(std::string& out, std::string_view s) { out.append(s.substr(0, s.find('\0'))); }

void appendNumber(std::string& out, long number) {
    char digits[24];
    const char* const end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, static_cast<size_t>(end - digits));
}

void appendName(std::string& out, const char* const names[], int count, int number) {
    if (number >= 0 && number < count) out += names[number];
    else appendNumber(out, number);
}

void appendShown(std::string& out, const ShownValue& v, const CommandRecord& r) {
    switch (v.how) {
        case Shown::Mega2: appendNumber(out, decodeMega2(r.parm[v.arg])); break;
        case Shown::Mega4: appendNumber(out, decodeMega4(r.parm[v.arg]) & 0xFFFFu); break;
        case Shown::ColorName: appendName(out, kColorNames, 16, decodeMega2(r.parm[v.arg])); break;
        case Shown::FontName: appendName(out, kFontNames, 11, decodeMega2(r.parm[v.arg])); break;
        case Shown::Text: appendUpToNul(out, std::string_view(r.longText).substr(0, static_cast<size_t>(v.arg))); break;
        case Shown::Parm: appendUpToNul(out, r.parm[v.arg]); break;
        case Shown::None: break;
    }
}

// A format cut into literal text, each piece followed by the value that fills
// the %d, %u or %s after it (none after the last piece).
struct FormatPiece {
    std::string_view literal;
    const ShownValue* value;
};

std::vector<FormatPiece> cutFormat(const KindRow& row) {
    std::vector<FormatPiece> pieces;
    const std::string_view format = row.description;
    size_t next = 0, start = 0;
    for (size_t i = 0; i < format.size();) {
        const bool conversion = format[i] == '%' && i + 1 < format.size() &&
                                (format[i + 1] == 'd' || format[i + 1] == 'u' || format[i + 1] == 's');
        if (conversion && next < row.shown.size()) {
            pieces.push_back({format.substr(start, i - start), &row.shown[next++]});
            i += 2;
            start = i;
        } else {
            ++i;  // a lone % stays as it is
        }
    }
    pieces.push_back({format.substr(start), nullptr});
    return pieces;
}

// Every stored record is described: each format is cut once.
const std::vector<FormatPiece>& formatOf(const KindRow& row) {
    static std::array<std::vector<FormatPiece>, kKindCount + 1> cut;
    std::vector<FormatPiece>& pieces = cut[static_cast<size_t>(kindNumber(row.kind))];
    if (pieces.empty()) pieces = cutFormat(row);
    return pieces;
}

// Fills each %d, %u or %s of the format with the next value, in order.
std::string fill(const KindRow& row, const CommandRecord& r) {
    std::string out;
    out.reserve(64);
    for (const FormatPiece& piece : formatOf(row)) {
        out.append(piece.literal);
        if (piece.value) appendShown(out, *piece.value, r);
    }
    return out;
}

}  // namespace

std::string colorName(int number) {
    std::string name;
    appendName(name, kColorNames, 16, number);
    return name;
}

std::string fontName(int number) {
    std::string name;
    appendName(name, kFontNames, 11, number);
    return name;
}

std::string describeCommand(CommandKind kind, const CommandRecord& record) {
    const KindRow* row = findKindRow(kind);
    if (!row) return record.descrip;
    std::string text = fill(*row, record);
    if (kind == CommandKind::TextData && !text.empty() && text.back() == '\n') text.pop_back();
    if (text.size() > kDescriptionWidth) text.resize(kDescriptionWidth);
    return text;
}

}  // namespace scene
