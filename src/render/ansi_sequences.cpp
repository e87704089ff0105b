/*
 * Splits one escape sequence out of a text and returns its length, command letter and numbers, so
 * a caller can act on it and step past it. readAnsiSequence finds the end and hands the bytes
 * before it to parameterNumbers; ansiNumber later reads single values with a default. Nothing is
 * kept between calls.
 */
#include "render/ansi_sequences.h"

namespace render {

namespace {

constexpr char kMusicEnd = 0x0E;  // Ctrl-N

bool isFinalByte(unsigned char c) { return c >= 0x40 && c <= 0x7E; }

// The numbers of a parameter string such as "1;30" (an empty place is -1).
std::vector<int> parameterNumbers(const std::string& text) {
    std::vector<int> numbers;
    // Stays -1 until a digit comes, so ";5" gives {-1, 5} and an empty string gives {-1}.
    int value = -1;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            value = (value < 0 ? 0 : value) * 10 + (c - '0');
            // The cap keeps the next multiplication within int, however many digits follow.
            if (value > 9999) value = 9999;
        } else if (c == ';') {
            numbers.push_back(value);
            value = -1;
        }
    }
    numbers.push_back(value);
    return numbers;
}

}  // namespace

AnsiSequence readAnsiSequence(const std::string& text, std::size_t at) {
    AnsiSequence sequence;
    if (at + 1 >= text.size()) {
        sequence.length = text.size() - at;
        return sequence;
    }
    if (text[at + 1] != '[') {
        sequence.length = 2;
        return sequence;
    }
    std::size_t end = at + 2;
    while (end < text.size() && !isFinalByte(static_cast<unsigned char>(text[end]))) ++end;
    if (end >= text.size()) {
        sequence.length = text.size() - at;
        return sequence;
    }
    const std::string parameters = text.substr(at + 2, end - at - 2);
    sequence.final = text[end];
    sequence.numbers = parameterNumbers(parameters);
    sequence.length = end - at + 1;
    // With a parameter, as in ESC [ 2 M, the letter is an ordinary command and takes no notes with
    // it.
    if ((sequence.final == 'M' || sequence.final == 'N') && parameters.empty()) {
        // Music: the notes up to and including Ctrl-N belong to the sequence.
        const std::size_t stop = text.find(kMusicEnd, end + 1);
        sequence.music = true;
        sequence.length = (stop == std::string::npos ? text.size() : stop + 1) - at;
    }
    return sequence;
}

int ansiNumber(const AnsiSequence& sequence, std::size_t index, int fallback) {
    if (index >= sequence.numbers.size() || sequence.numbers[index] <= 0) return fallback;
    return sequence.numbers[index];
}

int egaColourOfAnsi(int ansi) {
    // The two numberings swap the red and blue bits: 1 becomes 4, and 6 (binary 110) becomes 3.
    static constexpr int kEga[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return kEga[ansi & 7];
}

}  // namespace render
