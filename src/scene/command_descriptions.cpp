#include "scene/command_descriptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/dos/small_bytes.h"
#include "scene/meganum.h"
#include "platform/dos/strings.h"

namespace scene {

namespace {

const char* const kColourNames[16] = {"Black", "Blue",   "Green",  "Cyan",  "Red",  "Magenta",  "Brown",  "LGray",
                                     "DGray", "LBlue",  "LGreen", "LCyan", "LRed", "LMagenta", "Yellow", "White"};

// Number 7, the triplex script font, shows as "Triplex" too.
const char* const kFontNames[11] = {"Default", "Triplex", "Small",   "Sans Serif", "Gothic", "Script",
                                    "Simplex", "Triplex", "Complex", "European",   "Bold"};

// The decimal digits of 0..1295, every value a 2-digit MegaNum can hold: most
// numbers described are such, and copying their digits costs less than
// converting them.
struct SmallNumber {
    char digits[4];
    uint8_t length;
};
constexpr int kSmallNumbers = 36 * 36;
constexpr std::array<SmallNumber, kSmallNumbers> kSmallNumberDigits = [] {
    std::array<SmallNumber, kSmallNumbers> numbers{};
    for (int n = 0; n < kSmallNumbers; ++n) {
        SmallNumber& s = numbers[static_cast<size_t>(n)];
        char reversed[4];
        int v = n;
        do {
            reversed[s.length++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v > 0);
        for (int i = 0; i < s.length; ++i) s.digits[i] = reversed[s.length - 1 - i];
    }
    return numbers;
}();

// The description as it is made, kept in place: a record stored is described
// every time. Only its start matters, as 50 characters are kept.
class DescriptionText {
public:
    void append(std::string_view s) {
        const size_t n = std::min(s.size(), kRoom - size_);
        small_bytes::copy(text_ + size_, s.data(), n);
        size_ += n;
        cut_ |= n < s.size();
    }
    void appendNumber(long number) {
        constexpr size_t kDigits = 24;  // any long with its sign
        if (number >= 0 && number < kSmallNumbers && kRoom - size_ >= 4) {
            const SmallNumber& small = kSmallNumberDigits[static_cast<size_t>(number)];
            std::memcpy(text_ + size_, small.digits, 4);
            size_ += small.length;
            return;
        }
        if (kRoom - size_ >= kDigits) {
            size_ = static_cast<size_t>(std::to_chars(text_ + size_, text_ + kRoom, number).ptr - text_);
            return;
        }
        char digits[kDigits];
        const char* const end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        append(std::string_view(digits, static_cast<size_t>(end - digits)));
    }
    std::string_view text() const { return std::string_view(text_, size_); }
    // Whether characters were left out at the end.
    bool cut() const { return cut_; }

private:
    // Room for more than the 51 characters that the end of a text line decides on.
    static constexpr size_t kRoom = 2 * kDescriptionWidth;
    char text_[kRoom];
    size_t size_ = 0;
    bool cut_ = false;
};

// A %s argument stops at a NUL byte, as it did in C.
void appendUpToNul(DescriptionText& out, std::string_view s) { out.append(s.substr(0, s.find('\0'))); }

void appendName(DescriptionText& out, const char* const names[], int count, int number) {
    if (number >= 0 && number < count) out.append(names[number]);
    else out.appendNumber(number);
}

// What a description shows of a record: its parameters and its text, from
// the record's strings or from its cells.
struct ShownFields {
    const CommandRecord* record;
    const CommandCells* cells;
    std::string_view longText;

    std::string_view parm(int n) const {  // n = 1..16
        return record ? std::string_view(record->parm[n]) : cells->view(kParm1 + n - 1);
    }

    // A parameter shown as it stands, as a stored one is: parm1..parm15
    // without their trailing blanks and control characters, as storeCommand
    // trims them. (A number needs no trimming: those bytes count as 0 digits.)
    std::string_view shownParm(int n) const { return n <= 15 ? dos::trimmedRight(parm(n)) : parm(n); }
};

void appendShown(DescriptionText& out, const ShownValue& v, const ShownFields& r) {
    switch (v.how) {
        case Shown::Mega2: out.appendNumber(decodeMega2(r.parm(v.arg))); break;
        case Shown::Mega4: out.appendNumber(decodeMega4(r.parm(v.arg)) & 0xFFFFu); break;
        case Shown::ColourName: appendName(out, kColourNames, 16, decodeMega2(r.parm(v.arg))); break;
        case Shown::FontName: appendName(out, kFontNames, 11, decodeMega2(r.parm(v.arg))); break;
        case Shown::Text: appendUpToNul(out, r.longText.substr(0, static_cast<size_t>(v.arg))); break;
        case Shown::Parm: appendUpToNul(out, r.shownParm(v.arg)); break;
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
void fill(DescriptionText& out, const KindRow& row, const ShownFields& r) {
    for (const FormatPiece& piece : formatOf(row)) {
        out.append(piece.literal);
        if (piece.value) appendShown(out, *piece.value, r);
    }
}

// The description of a known kind, at most 50 characters.
std::string_view describe(DescriptionText& made, const KindRow& row, const ShownFields& fields) {
    fill(made, row, fields);
    std::string_view text = made.text();
    if (row.kind == CommandKind::TextData && !made.cut() && !text.empty() && text.back() == '\n') text.remove_suffix(1);
    return text.substr(0, kDescriptionWidth);
}

}  // namespace

std::string colorName(int number) {
    return number >= 0 && number < 16 ? kColourNames[number] : std::to_string(number);
}

std::string fontName(int number) {
    return number >= 0 && number <= 10 ? kFontNames[number] : std::to_string(number);
}

void describeCommandInto(std::string& description, CommandKind kind, const CommandRecord& record) {
    const KindRow* row = findKindRow(kind);
    if (!row) {
        if (&description != &record.descrip) description = record.descrip;
        return;
    }
    DescriptionText made;
    description.assign(describe(made, *row, {.record = &record, .cells = nullptr, .longText = record.longText}));
}

void describeCells(CommandCells& cells, CommandKind kind, std::string_view longText) {
    const KindRow* row = findKindRow(kind);
    if (!row) return;
    DescriptionText made;
    cells.set(kDescrip, describe(made, *row, {.record = nullptr, .cells = &cells, .longText = longText}));
}

std::string describeCommand(CommandKind kind, const CommandRecord& record) {
    std::string description;
    describeCommandInto(description, kind, record);
    return description;
}

}  // namespace scene
