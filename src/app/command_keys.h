// The main loop's command key table: every key that starts a command.
#pragma once

#include <cstdint>
#include <span>

namespace app {

struct CommandKey {
    uint16_t code;        // BIOS key code
    const char* key;      // how the key is named
    const char* command;  // what it starts
    void (*run)();        // null while the command is still to be built
};

std::span<const CommandKey> commandKeyTable();
// The entry for a code, or null when the code starts nothing.
const CommandKey* findCommandKey(uint16_t code);

namespace keys {
constexpr uint16_t kAltX = 0x2D00;
constexpr uint16_t kF1 = 0x3B00;
constexpr uint16_t kEscape = 0x011B;
constexpr uint16_t kEnter = 0x1C0D;
}  // namespace keys

}  // namespace app
