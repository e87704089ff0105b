// MegaNums: RIPscrip's base-36 numbers, digits "0".."9" then "A".."Z".
#pragma once

#include <array>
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

namespace detail {
// Every byte's digit value in a table: parameters are decoded for every record
// stored, and a lookup costs less than testing which kind of digit it is.
inline constexpr std::array<uint8_t, 256> kDigitValues = [] {
    std::array<uint8_t, 256> values{};
    for (int c = '0'; c <= '9'; ++c) values[static_cast<size_t>(c)] = static_cast<uint8_t>(c - '0');
    for (int c = 'A'; c <= 'Z'; ++c) values[static_cast<size_t>(c)] = static_cast<uint8_t>(c - 'A' + 10);
    return values;
}();

inline int digitAt(std::string_view text, size_t i) {
    return i < text.size() ? kDigitValues[static_cast<unsigned char>(text[i])] : 0;
}
}  // namespace detail

// Value of one digit; anything that is not a digit (lower case, blank, NUL, the
// reader's markers 254 and 255) counts as 0.
inline int megaDigitValue(char c) { return detail::kDigitValues[static_cast<unsigned char>(c)]; }
// The first 2 (4) characters of text; missing characters count as 0.
inline int16_t decodeMega2(std::string_view text) {
    return static_cast<int16_t>(36 * detail::digitAt(text, 0) + detail::digitAt(text, 1));
}
inline uint32_t decodeMega4(std::string_view text) {
    return 46656u * detail::digitAt(text, 0) + 1296u * detail::digitAt(text, 1) + 36u * detail::digitAt(text, 2) +
           detail::digitAt(text, 3);
}

}  // namespace scene
