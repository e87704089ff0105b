// How a drawing tool or style dialog puts its command into the scene: the
// command's code and its values as 2-digit MegaNums, appended as one record.
#pragma once

#include <initializer_list>
#include <span>

#include "scene/command_kinds.h"

namespace tools {

// Fills the current record with the kind's code and the values in parm1 on
// (2-digit MegaNums; other fields keep what they hold) and appends it.
void appendCommand(scene::CommandKind kind, std::span<const int> values);
void appendCommand(scene::CommandKind kind, std::initializer_list<int> values);

// Appends the current record as a command of this kind. When the table cannot
// take it, says so in a message box and puts the screen back to what the
// stored scene draws (the command shown would be lost); false then.
bool storeNewCommand(scene::CommandKind kind);

}  // namespace tools
