// Process-wide state set up at start-up and shared by the commands.
#pragma once

#include <cstdint>
#include <string>

namespace app {

// Border colour of the flood-fill tool (F6 changes it).
extern int16_t borderColor;
// The .RIP file last loaded or looked for; save proposes it.
extern std::string currentFileName;

}  // namespace app
