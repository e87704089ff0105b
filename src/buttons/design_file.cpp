#include "buttons/design_file.h"

#include <cstdint>
#include <cstdio>
#include <iterator>

#include "platform/dos/safe_write.h"

namespace buttons {

namespace {

using render::ButtonStyle;

// The words of a design in file order; flags (the fourth) has a table row of
// its own since it is the one 32-bit field.
struct DesignWord {
    int16_t ButtonStyle::*field;  // null for flags
    int32_t highest;              // values 0..highest are accepted on loading
};

constexpr int32_t kTwoDigitMegaNum = 1295;  // what a Button Style record can hold
constexpr int32_t kHighestColour = 15;

constexpr DesignWord kDesignWords[] = {
    {&ButtonStyle::width, kTwoDigitMegaNum},
    {&ButtonStyle::height, kTwoDigitMegaNum},
    {&ButtonStyle::orientation, 4},
    {nullptr, 0xFFFF},
    {&ButtonStyle::bevelSize, 99},
    {&ButtonStyle::foreground, kHighestColour},
    {&ButtonStyle::background, kHighestColour},
    {&ButtonStyle::bright, kHighestColour},
    {&ButtonStyle::dark, kHighestColour},
    {&ButtonStyle::surface, kHighestColour},
    {&ButtonStyle::group, kTwoDigitMegaNum},
    {&ButtonStyle::flags2, kTwoDigitMegaNum},
    {&ButtonStyle::keyColour, kHighestColour},
    {&ButtonStyle::cornerColour, kHighestColour},
};
static_assert(std::size(kDesignWords) * 2 == kDesignFileBytes);

uint16_t wordOf(const ButtonStyle& style, const DesignWord& w) {
    return static_cast<uint16_t>(w.field ? style.*(w.field) : style.flags & 0xFFFF);
}

}  // namespace

std::string designBytes(const ButtonStyle& style) {
    std::string bytes;
    for (const DesignWord& w : kDesignWords) {
        const uint16_t word = wordOf(style, w);
        bytes.push_back(static_cast<char>(word & 0xFF));
        bytes.push_back(static_cast<char>(word >> 8));
    }
    return bytes;
}

std::optional<ButtonStyle> styleFromDesign(std::string_view bytes) {
    if (bytes.size() < kDesignFileBytes) return std::nullopt;
    ButtonStyle style;
    for (size_t i = 0; i < std::size(kDesignWords); ++i) {
        const DesignWord& w = kDesignWords[i];
        const int32_t word = static_cast<uint8_t>(bytes[2 * i]) | static_cast<uint8_t>(bytes[2 * i + 1]) << 8;
        if (word > w.highest) return std::nullopt;
        if (w.field) style.*(w.field) = static_cast<int16_t>(word);
        else style.flags = word;  // bits 16 to 31 are never kept in a design
    }
    return style;
}

bool writeDesignFile(const std::string& path, const std::string& bytes, std::string* failure) {
    safe_write::WriteFailure why;
    if (safe_write::writeWholeFile(path, bytes, &why)) return true;
    *failure = why.reason;
    return false;
}

}  // namespace buttons
