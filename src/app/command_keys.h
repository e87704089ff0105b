// The main loop's command key table: every key that starts a command.
#pragma once

#include <cstdint>
#include <span>

namespace app {

struct CommandKey {
    uint16_t code;        // BIOS key code
    const char* key;      // how the key is named
    const char* command;  // what it starts (the key table shows 29 characters)
    void (*run)();        // null while the command is still to be built
    bool drawingTool = false;  // takes its first point with a click: a click on the canvas repeats it
};

std::span<const CommandKey> commandKeyTable();
// The entry for a code, or null when the code starts nothing.
const CommandKey* findCommandKey(uint16_t code);

}  // namespace app
