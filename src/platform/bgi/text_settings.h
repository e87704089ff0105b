// The text state behind settextstyle / settextjustify / setusercharsize and the
// font metrics derived from it (not part of the public API).
#pragma once

#include "platform/bgi/graphics.h"

namespace bgi::detail {

struct TextSettings {
    int font = DEFAULT_FONT;
    int direction = HORIZ_DIR;
    int charSize = 1;
    int horiz = LEFT_TEXT;
    int vert = TOP_TEXT;
    // setusercharsize factors, used when charSize is USER_CHAR_SIZE.
    int multX = 1, divX = 1, multY = 1, divY = 1;
};

TextSettings& textSettings();

// A scale factor num / den, applied to font units with truncation.
struct Ratio {
    int num, den;
    int apply(long units) const { return int(units * num / den); }
};

// Block size of the 8 x 8 default font: the character size, 1 for USER_CHAR_SIZE.
int bitmapScale(const TextSettings& s);
// Horizontal and vertical factors of a stroked font at the current size.
Ratio strokeScaleX(const TextSettings& s);
Ratio strokeScaleY(const TextSettings& s);

// Advance of one code page 437 character in font units of stroked font `font`
// (1..10). Characters outside the font advance like a space.
int strokeAdvanceUnits(int font, unsigned char c);

}  // namespace bgi::detail
