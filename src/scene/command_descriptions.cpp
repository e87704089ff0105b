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

enum class From { None, M2, M4, Color, Font, Text, Parm };

struct Value {
    From from = From::None;
    int arg = 0;  // the parm number, or the text length
};

constexpr Value m2(int parm) { return {From::M2, parm}; }
constexpr Value m4(int parm) { return {From::M4, parm}; }
constexpr Value color(int parm) { return {From::Color, parm}; }
constexpr Value font(int parm) { return {From::Font, parm}; }
constexpr Value text(int length) { return {From::Text, length}; }
constexpr Value parm(int parm) { return {From::Parm, parm}; }

struct Description {
    const char* format;
    Value values[6];
};

// Indexed by kind - 1.
const Description kDescriptions[kLastKind] = {
    {"Text Window:  %d, %d, %d, %d", {m2(1), m2(2), m2(3), m2(4)}},
    {"Viewport:  %d, %d, %d, %d", {m2(1), m2(2), m2(3), m2(4)}},
    {"Reset Windows", {}},
    {"Erase Window:", {}},
    {"Erase View:", {}},
    {"Gotoxy:  %d, %d", {m2(1), m2(2)}},
    {"Home:", {}},
    {"Erase EOL", {}},
    {"Color:  %s", {color(1)}},
    {"Set Palette:", {}},
    {"One Palette:  %s, %d", {color(1), m2(2)}},
    {"Write Mode:  %d", {m2(1)}},
    {"Move:  %d, %d", {m2(1), m2(2)}},
    {"Text:  %s", {text(35)}},
    {"Text XY:  %d, %d, %s", {m2(1), m2(2), text(25)}},
    {"Font Style:  %s, %d, %d", {font(1), m2(2), m2(3)}},
    {"Pixel:  %d, %d", {m2(1), m2(2)}},
    {"Line:  %d, %d, %d, %d", {m2(1), m2(2), m2(3), m2(4)}},
    {"Rectangle:  %d, %d, %d, %d", {m2(1), m2(2), m2(3), m2(4)}},
    {"Bar:  %d, %d, %d, %d", {m2(1), m2(2), m2(3), m2(4)}},
    {"Circle:  %d, %d, rad=%d", {m2(1), m2(2), m2(3)}},
    {"Oval:  %d, %d, sang=%d, eang=%d", {m2(1), m2(2), m2(3), m2(4)}},
    {"Filled Oval:  %d, %d, xrad=%d, yrad=%d", {m2(1), m2(2), m2(3), m2(4)}},
    {"Arc:  %d, %d, sang=%d, eang=%d, rad=%d", {m2(1), m2(2), m2(3), m2(4), m2(5)}},
    {"Oval Arc:  %d, %d, sang=%d, eang%d", {m2(1), m2(2), m2(3), m2(4)}},
    {"Pie Slice:  %d, %d, sang=%d, eang=%d", {m2(1), m2(2), m2(3), m2(4)}},
    {"Oval Pie Slice:  %d, %d, sang=%d, eang=%d", {m2(1), m2(2), m2(3), m2(4)}},
    {"Bezier:  %d, %d, %d, %d", {m2(1), m2(2), m2(7), m2(8)}},
    {"Polygon:  %d", {m2(1)}},
    {"Fill Polygon:  Points=%d", {m2(1)}},
    {"Fill:  %d, %d, %s", {m2(1), m2(2), color(3)}},
    {"Line Style:  %d, %d, %u", {m2(1), m2(3), m4(2)}},
    {"Fill Style:  %d, %s", {m2(1), color(2)}},
    {"Fill Pattern:  Custom", {}},
    {"Mouse:  %d, %d, %d, %d, %d", {m2(1), m2(2), m2(3), m2(4), m2(6)}},
    {"Kill Mouse Fields:", {}},
    {"Begin Text:  %d, %d, %d, %d", {m2(1), m2(2), m2(3), m2(4)}},
    {"Region Text:  %d, %s", {m2(1), text(30)}},
    {"End Text:", {}},
    {"Get Image:  %d, %d, %d, %d", {m2(1), m2(2), m2(3), m2(4)}},
    {"Put Image:  %d, %d, %d", {m2(1), m2(2), m2(3)}},
    {"Write Icon:  %s", {text(35)}},
    {"Load Icon:  %d, %d, %d, %s, %s", {m2(1), m2(2), m2(3), parm(4), text(20)}},
    {"Button Style:  %d, %d, %d", {m2(1), m2(2), m2(3)}},
    {"Button:  %d, %d, %d, %d, %s", {m2(1), m2(2), m2(3), m2(4), text(20)}},
    {"Define:  %s", {text(35)}},
    {"Query:  %d, %s", {m2(1), text(30)}},
    {"Copy Region:  %d, %d, %d, %d, dest=%d", {m2(1), m2(2), m2(3), m2(4), m2(6)}},
    {"Read Scene:  %s", {text(35)}},
    {"File Query:  %d, %s", {m2(1), text(25)}},
    {"Enter Block Mode:", {}},
    {"End Rip:", {}},
    {"Text data:  %s", {text(35)}},
    {"Polyline:  %d", {m2(1)}},
    {"Unknown:  %s", {text(35)}},
};

constexpr int kTextDataKind = 53;

// A %s argument stops at a NUL byte, as it did in C.
std::string upToNul(std::string_view s) { return std::string(s.substr(0, s.find('\0'))); }

std::string render(const Value& v, const CommandRecord& r) {
    switch (v.from) {
        case From::M2: return std::to_string(decodeMega2(r.parm[v.arg]));
        case From::M4: return std::to_string(decodeMega4(r.parm[v.arg]) & 0xFFFFu);
        case From::Color: return colorName(decodeMega2(r.parm[v.arg]));
        case From::Font: return fontName(decodeMega2(r.parm[v.arg]));
        case From::Text: return toolkit::copySubstring(r.longText, 0, static_cast<size_t>(v.arg));
        case From::Parm: return upToNul(r.parm[v.arg]);
        case From::None: break;
    }
    return {};
}

// Fills each %d, %u or %s of the format with the next value, in order.
std::string fill(const Description& d, const CommandRecord& r) {
    std::string out;
    int next = 0;
    for (const char* p = d.format; *p; ++p) {
        if (p[0] == '%' && (p[1] == 'd' || p[1] == 'u' || p[1] == 's')) {
            out += render(d.values[next++], r);
            ++p;
        } else {
            out += *p;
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

std::string describeCommand(int kind, const CommandRecord& record) {
    if (kind < kFirstKind || kind > kLastKind) return record.descrip;
    std::string text = fill(kDescriptions[kind - 1], record);
    if (kind == kTextDataKind && !text.empty() && text.back() == '\n') text.pop_back();
    if (text.size() > kDescriptionWidth) text.resize(kDescriptionWidth);
    return text;
}

}  // namespace scene
