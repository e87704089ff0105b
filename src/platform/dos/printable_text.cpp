/*
 * Copies bytes in one pass, doubling backslashes so that escapes stay distinct from the same
 * characters in the input.
 */
#include "platform/dos/printable_text.h"

namespace printable {

namespace {
bool isControl(unsigned char c) { return (c < 32 && c != '\t') || c == 127; }
}  // namespace

std::string escaped(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        // Where char is signed, bytes from 128 up would be negative and pass for control bytes.
        unsigned char byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            text += "\\\\";
        } else if (isControl(byte)) {
            text += "\\x";
            // Byte 27 gives 1, then 11: "\x1b".
            text += kHex[byte >> 4];
            text += kHex[byte & 15];
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace printable
