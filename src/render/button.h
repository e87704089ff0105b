// A RIPscrip button: a face (plain bar or icon) with its effects and label, in the
// current button style.
#pragma once

#include <cstdint>
#include <string>

namespace render {

// Flag bits of the button style that change the drawing, and User Icon, which
// makes the button tool place an icon button.
enum ButtonFlag : int32_t {
    kChisel = 8,
    kRecess = 16,
    kDropShadow = 32,
    kUserIcon = 128,
    kBevel = 512,
    kMouseArea = 1024,
    kUnderline = 2048,
    kSunken = 32768,
};
constexpr int16_t kHighlight = 2;  // in flags2

// Gap above the capitals of a BGI font at a size; 0 outside fonts 0..10, sizes 1..10.
int fontGap(int font, int size);

// Draws one button. `text` is the Button record's text: icon name, "<>", label,
// "<>", host command. Leaves colour, line and fill settings as they were.
void drawButton(float left, float top, float right, float bottom, int16_t hotKey, int16_t flags,
                const std::string& text);

}  // namespace render
