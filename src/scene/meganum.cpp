#include "scene/meganum.h"

namespace scene {

namespace {
// Byte arithmetic as a char store gives it: large digits wrap past "Z".
char digitFor(int64_t v) {
    int64_t code = v < 10 ? '0' + v : 'A' + (v - 10);
    return static_cast<char>(static_cast<uint8_t>(code & 0xFF));
}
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

}  // namespace scene
