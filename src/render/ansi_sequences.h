// The escape sequences of BBS text (ANSI): taken apart here, acted on by the
// text-data output.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace render {

struct AnsiSequence {
    std::size_t length = 0;    // bytes from the ESC through the last byte of the sequence
    char final = 0;            // the command letter of ESC [ ... letter; 0 for anything else
    std::vector<int> numbers;  // its parameters; an empty place is -1
    bool music = false;        // ESC [ M or ESC [ N: ANSI music up to Ctrl-N, played, never shown
};

// The sequence that starts with the ESC at `at`. A control sequence runs from
// ESC [ through its final byte (0x40..0x7E); an ESC followed by anything else
// takes that one byte with it; a sequence cut off by the end of the text takes
// the rest of it.
AnsiSequence readAnsiSequence(const std::string& text, std::size_t at);

// The parameter at `index`, or `fallback` when it is missing, empty or 0 where
// 0 means the default.
int ansiNumber(const AnsiSequence& sequence, std::size_t index, int fallback);

// The EGA colour of an ANSI colour 0..7 (black, red, green, yellow, blue,
// magenta, cyan, white).
int egaColourOfAnsi(int ansi);

}  // namespace render
