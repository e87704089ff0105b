// One executor per RIPscrip command, each reading the current record.
#pragma once

#include <string>

namespace render {

// Runs the executor for `fcode` (the record's command code, blank-padded or not).
// Codes with no executor draw nothing.
void executeCommand(const std::string& fcode);

// Executors that other parts run directly.
void executeButton();     // 1U, also the button placement tool
void executeLoadIcon();   // 1I

}  // namespace render
