// The RIPscrip button style: its fields, the names of its flag bits, and the
// one mapping between a style and its Button Style record.
#pragma once

#include <cstdint>

#include "scene/command_record.h"

namespace render {

// The one current RIPscrip button style, in the order of the Button Style
// command's parameters.
struct ButtonStyle {
    int16_t width = 0;
    int16_t height = 0;
    int16_t orientation = 2;
    int32_t flags = 0x308;
    int16_t bevelSize = 5;
    int16_t foreground = 15;
    int16_t background = 0;
    int16_t bright = 15;
    int16_t dark = 8;
    int16_t surface = 7;
    int16_t group = 0;
    int16_t flags2 = 0;
    int16_t keyColour = 15;
    int16_t cornerColour = 7;

    bool operator==(const ButtonStyle&) const = default;
};

// The bits of flags.
enum ButtonFlag : int32_t {
    kClipboard = 1,
    kInvert = 2,
    kReset = 4,
    kChisel = 8,
    kRecess = 16,
    kDropShadow = 32,
    kAutoClip = 64,
    kUserIcon = 128,  // the button tool places an icon button
    kPlain = 256,
    kBevel = 512,
    kMouseArea = 1024,
    kUnderline = 2048,
    kHotIcon = 4096,
    kAdjustText = 8192,
    kRadioGroup = 16384,
    kSunken = 32768,
};

// The bits of flags2.
enum ButtonFlag2 : int16_t {
    kCheckBox = 1,
    kHighlight = 2,
    kExplode = 4,
    kLeftJustify = 8,
    kRightJustify = 16,
};

// The style a Button Style record sets.
ButtonStyle buttonStyleOf(const scene::CommandRecord& record);
// The record of a Button Style command for the style: fcode "1B", the fourteen
// fields as MegaNums (flags with four digits), the reserved parm15 "000000".
void styleToRecord(const ButtonStyle& style, scene::CommandRecord& record);

}  // namespace render
