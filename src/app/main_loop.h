// The editor's main loop: wait for a key or a click, open the menu, run the command.
#pragma once

#include <cstdint>

namespace app {

// Runs until a command asks the editor to end; returns the exit code.
int runMainLoop();

// The command that belongs to a code (nothing for codes without an entry). The
// current command record is cleared first, so every command starts empty.
void dispatchCommand(uint16_t code);

}  // namespace app
