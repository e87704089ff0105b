// A RIPscrip button: a face (plain bar or icon) with its effects and label, in the
// current button style.
#pragma once

#include <cstdint>
#include <string>

#include "render/button_style.h"

namespace render {

// Gap above the capitals of a BGI font at a size; 0 outside fonts 0..10, sizes 1..10.
int fontGap(int font, int size);

// Draws one button. `text` is the Button record's text: icon name, "<>", label,
// "<>", host command. Leaves colour, line and fill settings as they were.
void drawButton(float left, float top, float right, float bottom, int16_t hotKey, int16_t flags,
                const std::string& text);

}  // namespace render
