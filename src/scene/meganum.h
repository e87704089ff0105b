// MegaNums: RIPscrip's base-36 numbers, digits "0".."9" then "A".."Z".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace scene {

// "0" + v below 10 (negative values included), otherwise "A" + v - 10, as a byte.
char encodeMegaDigit(int16_t v);
// Two characters; a first digit of 36 or more continues past "Z" ("[0" for 1296).
std::string encodeMega2(int16_t v);
// Four characters.
std::string encodeMega4(uint32_t v);

// Value of one digit; anything that is not a digit (lower case, blank, NUL, the
// reader's markers 254 and 255) counts as 0.
int megaDigitValue(char c);
// The first 2 (4) characters of text; missing characters count as 0.
int16_t decodeMega2(std::string_view text);
uint32_t decodeMega4(std::string_view text);

}  // namespace scene
