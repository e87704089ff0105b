// The RIPscrip commands the program reads and writes: their letters, their
// CommandKind, the width of each parameter in script characters and whether a
// text parameter ends them. The reader and the writer share this one table, so
// what is read is written back in the same places.
#pragma once

#include <string_view>

namespace rip {

// Codes of records that are not commands of the table.
constexpr std::string_view kTextDataFcode = "TX";  // a line of plain text
constexpr std::string_view kUnknownFcode = "??";   // a command kept verbatim

constexpr int kTextDataKind = 53;
constexpr int kEndRipKind = 52;
constexpr int kUnknownKind = 55;

constexpr char kEscape = 27;

struct CommandSpec {
    std::string_view letters;  // after the "|": also the record's fcode
    int kind;
    std::string_view widths;   // one digit per parameter: parameter i goes into parm(i + 1)
    bool hasText;              // a text parameter (the lparm memo) follows
    int fixedParam = -1;       // a parameter the writer always writes as...
    std::string_view fixedText = {};  // ...this text, whatever the record holds
    int paramCount() const { return static_cast<int>(widths.size()); }
    int width(int param) const { return widths[param] - '0'; }
    // Characters of the command after its "|", without the text.
    int fixedLength() const;
};

// The command after "|" (level 0), after "|1" (level 1), or "|9" and Escape.
const CommandSpec* level0Command(unsigned char letter);
const CommandSpec* level1Command(unsigned char letter);
const CommandSpec* blockModeCommand();

// The command of a record's fcode as the table holds it ("L ", "1M", ...):
// the first character selects it, for "1" and "9" also the second.
const CommandSpec* commandOfFcode(std::string_view fcode);

}  // namespace rip
