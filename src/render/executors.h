// One executor per kind of command, each drawing the record it is given.
#pragma once

#include "scene/command_kinds.h"
#include "scene/command_record.h"

namespace render {

using Executor = void (*)(const scene::CommandRecord& record);

// The executor of a kind; null only for a number outside the kinds.
Executor executorFor(scene::CommandKind kind);

// Runs the executor of the record's command (its fcode, blank-padded or not).
// Codes of no kind draw nothing.
void executeCommand(const scene::CommandRecord& record);

// Executors that other parts run directly.
void executeButton(const scene::CommandRecord& record);    // also the button placement tool
void executeLoadIcon(const scene::CommandRecord& record);  // Load Icon

}  // namespace render
