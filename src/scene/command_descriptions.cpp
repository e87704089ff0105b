#include "scene/command_descriptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <vector>

#include "platform/small_bytes.h"
#include "scene/meganum.h"

namespace scene {

namespace {

const char* const kColorNames[16] = {"Black", "Blue",   "Green",  "Cyan",  "Red",  "Magenta",  "Brown",  "LGray",
                                     "DGray", "LBlue",  "LGreen", "LCyan", "LRed", "LMagenta", "Yellow", "White"};

// Number 7, the triplex script font, shows as "Triplex" too.
const char* const kFontNames[11] = {"Default", "Triplex", "Small",   "Sans Serif", "Gothic", "Script",
                                    "Simplex", "Triplex", "Complex", "European",   "Bold"};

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

void appendShown(DescriptionText& out, const ShownValue& v, const CommandRecord& r) {
    switch (v.how) {
        case Shown::Mega2: out.appendNumber(decodeMega2(r.parm[v.arg])); break;
        case Shown::Mega4: out.appendNumber(decodeMega4(r.parm[v.arg]) & 0xFFFFu); break;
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
void fill(DescriptionText& out, const KindRow& row, const CommandRecord& r) {
    for (const FormatPiece& piece : formatOf(row)) {
        out.append(piece.literal);
        if (piece.value) appendShown(out, *piece.value, r);
    }
}

}  // namespace

std::string colorName(int number) {
    return number >= 0 && number < 16 ? kColorNames[number] : std::to_string(number);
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
    fill(made, *row, record);
    std::string_view text = made.text();
    if (kind == CommandKind::TextData && !made.cut() && !text.empty() && text.back() == '\n') text.remove_suffix(1);
    description.assign(text.substr(0, kDescriptionWidth));
}

std::string describeCommand(CommandKind kind, const CommandRecord& record) {
    std::string description;
    describeCommandInto(description, kind, record);
    return description;
}

}  // namespace scene
