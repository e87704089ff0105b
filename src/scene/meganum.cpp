#include "scene/meganum.h"

#include <array>

namespace scene {

namespace {
// Byte arithmetic as a char store gives it: large digits wrap past "Z".
char digitFor(int64_t v) {
    int64_t code = v < 10 ? '0' + v : 'A' + (v - 10);
    return static_cast<char>(static_cast<uint8_t>(code & 0xFF));
}

int digitAt(std::string_view text, size_t i) { return i < text.size() ? megaDigitValue(text[i]) : 0; }
}  // namespace

char encodeMegaDigit(int16_t v) { return digitFor(v); }

std::string encodeMega2(int16_t v) {
    if (v <= 35) return {'0', encodeMegaDigit(v)};
    int high = v / 36;
    return {digitFor(high), digitFor(v - 36 * high)};
}

// For values above 1679615 only the first digit grows past "Z" and wraps as a
// byte would; the other three stay proper digits.
std::string encodeMega4(uint32_t v) {
    uint32_t d0 = v / 46656;
    uint32_t r = v - 46656 * d0;
    uint32_t d1 = r / 1296;
    r -= 1296 * d1;
    uint32_t d2 = r / 36;
    uint32_t d3 = r - 36 * d2;
    return {digitFor(d0), digitFor(d1), digitFor(d2), digitFor(d3)};
}

namespace {
// Every byte's digit value in a table: parameters are decoded for every record
// stored, and a lookup costs less than testing which kind of digit it is.
constexpr std::array<uint8_t, 256> kDigitValues = [] {
    std::array<uint8_t, 256> values{};
    for (int c = '0'; c <= '9'; ++c) values[static_cast<size_t>(c)] = static_cast<uint8_t>(c - '0');
    for (int c = 'A'; c <= 'Z'; ++c) values[static_cast<size_t>(c)] = static_cast<uint8_t>(c - 'A' + 10);
    return values;
}();
}  // namespace

int megaDigitValue(char c) { return kDigitValues[static_cast<unsigned char>(c)]; }

int16_t decodeMega2(std::string_view text) {
    return static_cast<int16_t>(36 * digitAt(text, 0) + digitAt(text, 1));
}

uint32_t decodeMega4(std::string_view text) {
    return 46656u * digitAt(text, 0) + 1296u * digitAt(text, 1) + 36u * digitAt(text, 2) + digitAt(text, 3);
}

}  // namespace scene
