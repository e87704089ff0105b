#include "scene/command_descriptions.h"

#include <string_view>

#include "scene/meganum.h"
#include "toolkit/strings.h"

namespace scene {

namespace {

const char* const kColorNames[16] = {"Black", "Blue",   "Green",  "Cyan",  "Red",  "Magenta",  "Brown",  "LGray",
                                     "DGray", "LBlue",  "LGreen", "LCyan", "LRed", "LMagenta", "Yellow", "White"};

// Number 7, the triplex script font, shows as "Triplex" too.
const char* const kFontNames[11] = {"Default", "Triplex", "Small",   "Sans Serif", "Gothic", "Script",
                                    "Simplex", "Triplex", "Complex", "European",   "Bold"};

// A %s argument stops at a NUL byte, as it did in C.
std::string upToNul(std::string_view s) { return std::string(s.substr(0, s.find('\0'))); }

std::string render(const ShownValue& v, const CommandRecord& r) {
    switch (v.how) {
        case Shown::Mega2: return std::to_string(decodeMega2(r.parm[v.arg]));
        case Shown::Mega4: return std::to_string(decodeMega4(r.parm[v.arg]) & 0xFFFFu);
        case Shown::ColorName: return colorName(decodeMega2(r.parm[v.arg]));
        case Shown::FontName: return fontName(decodeMega2(r.parm[v.arg]));
        case Shown::Text: return toolkit::copySubstring(r.longText, 0, static_cast<size_t>(v.arg));
        case Shown::Parm: return upToNul(r.parm[v.arg]);
        case Shown::None: break;
    }
    return {};
}

// Fills each %d, %u or %s of the format with the next value, in order.
std::string fill(const KindRow& row, const CommandRecord& r) {
    std::string out;
    const std::string_view format = row.description;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const bool conversion = format[i] == '%' && i + 1 < format.size() &&
                                (format[i + 1] == 'd' || format[i + 1] == 'u' || format[i + 1] == 's');
        if (conversion && next < row.shown.size()) {
            out += render(row.shown[next++], r);
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

}  // namespace

std::string colorName(int number) {
    return number >= 0 && number < 16 ? kColorNames[number] : std::to_string(number);
}

std::string fontName(int number) {
    return number >= 0 && number <= 10 ? kFontNames[number] : std::to_string(number);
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
