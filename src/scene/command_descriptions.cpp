#include "scene/command_descriptions.h"

#include <algorithm>
#include <charconv>
#include <string_view>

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

// Fills each %d, %u or %s of the format with the next value, in order.
std::string fill(const KindRow& row, const CommandRecord& r) {
    std::string out;
    out.reserve(64);
    const std::string_view format = row.description;
    size_t next = 0;
    for (size_t i = 0; i < format.size();) {
        const size_t percent = std::min(format.find('%', i), format.size());
        out.append(format.substr(i, percent - i));
        i = percent;
        if (i == format.size()) break;
        const bool conversion = i + 1 < format.size() &&
                                (format[i + 1] == 'd' || format[i + 1] == 'u' || format[i + 1] == 's');
        if (conversion && next < row.shown.size()) {
            appendShown(out, row.shown[next++], r);
            i += 2;
        } else {
            out += format[i++];
        }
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
