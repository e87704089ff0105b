/*
 * Holds the commands in constant tables and finds them by letter. The level 0 and level 1 tables
 * each get a 256-entry index of pointers, built on the first lookup and kept from then on, so
 * finding a command is one array read and an unlisted letter gives null. commandOfFcode chooses
 * among the same lookups from a record's fcode.
 */
#include "rip/command_table.h"

#include <array>

namespace rip {

namespace {

// clang-format off
constexpr CommandSpec kLevel0[] = {
    {"w", 1, "222211", false},
    {"v", 2, "2222", false},
    {"*", 3, "", false},
    {"e", 4, "", false},
    {"E", 5, "", false},
    {"g", 6, "22", false},
    {"H", 7, "", false},
    {">", 8, "", false},
    {"c", 9, "2", false},
    {"Q", 10, "2222222222222222", false},
    {"a", 11, "22", false},
    {"W", 12, "2", false},
    {"m", 13, "22", false},
    {"T", 14, "", true},
    {"@", 15, "22", true},
    {"Y", 16, "2222", false},
    {"X", 17, "22", false},
    {"L", 18, "2222", false},
    {"R", 19, "2222", false},
    {"B", 20, "2222", false},
    {"C", 21, "222", false},
    {"O", 22, "222222", false},
    {"o", 23, "2222", false},
    {"A", 24, "22222", false},
    {"V", 25, "222222", false},
    {"I", 26, "22222", false},
    {"i", 27, "222222", false},
    {"Z", 28, "222222222", false},
    {"P", 29, "2", true},
    {"p", 30, "2", true},
    {"F", 31, "222", false},
    {"=", 32, "242", false},
    {"S", 33, "22", false},
    {"s", 34, "222222222", false},
    {"#", 52, "", false},
    {"l", 54, "2", true},  // the polyline of RIPscrip 1.54
};

// The last two values of 1M and 1I name a parameter, counted from 0, and its fixed text, which is
// as long as that parameter's width: parameter 7 of 1M is 5 wide and takes "00000".
constexpr CommandSpec kLevel1[] = {
    {"1M", 35, "22222115", true, 7, "00000"},
    {"1K", 36, "", false},
    {"1T", 37, "22222", false},
    {"1t", 38, "1", true},
    {"1E", 39, "", false},
    {"1C", 40, "22221", false},
    {"1P", 41, "2221", false},
    {"1W", 42, "1", true},
    {"1I", 43, "22212", true, 4, "01"},
    {"1B", 44, "222422222222226", false},
    {"1U", 45, "2222211", true},
    {"1D", 46, "32", true},
    {"1\x1b", 47, "13", true},
    {"1G", 48, "222222", false},
    {"1R", 49, "8", true},
    {"1F", 50, "24", true},
};

constexpr CommandSpec kBlockMode = {"9\x1b", 51, "1124", true};
// clang-format on

using Index = std::array<const CommandSpec*, 256>;

template <size_t N>
Index indexBy(const CommandSpec (&specs)[N], size_t letterPosition) {
    // The braces set every entry to null, which is how an unlisted letter is told apart.
    Index index{};
    for (const CommandSpec& spec : specs)
        index[static_cast<unsigned char>(spec.letters[letterPosition])] = &spec;
    return index;
}

const Index& level0Index() {
    static const Index index = indexBy(kLevel0, 0);
    return index;
}

const Index& level1Index() {
    static const Index index = indexBy(kLevel1, 1);
    return index;
}

}  // namespace

// Letters plus widths: 1M has 2 letters and 17 parameter characters, so 19. End Rip has no widths
// and would come out as 1 without its own case.
int CommandSpec::fixedLength() const {
    if (kind == kEndRipKind) return 5;  // written as "#|#|#"
    int length = static_cast<int>(letters.size());
    for (int i = 0; i < paramCount(); ++i) length += width(i);
    return length;
}

const CommandSpec* level0Command(unsigned char letter) { return level0Index()[letter]; }
const CommandSpec* level1Command(unsigned char letter) { return level1Index()[letter]; }
const CommandSpec* blockModeCommand() { return &kBlockMode; }

const CommandSpec* commandOfFcode(std::string_view fcode) {
    if (fcode.empty()) return nullptr;
    unsigned char first = static_cast<unsigned char>(fcode[0]);
    // A one-character fcode counts as padded with a blank, so "T" passes as "T ", while "1" alone
    // finds nothing.
    unsigned char second = fcode.size() > 1 ? static_cast<unsigned char>(fcode[1]) : ' ';
    if (first == '1') return level1Command(second);
    if (first == '9') return second == kEscape ? blockModeCommand() : nullptr;
    if (first == 'T' && second != ' ') return nullptr;  // "TX" is a text line, not Text
    // The second character plays no part here, so "L" and "L " find the same command.
    return level0Command(first);
}

}  // namespace rip
