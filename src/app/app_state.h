// Process-wide state set up at start-up and shared by the commands.
#pragma once

#include <string>

namespace app {

// The .RIP file last loaded or looked for; save proposes it.
extern std::string currentFileName;

}  // namespace app
