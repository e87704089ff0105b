// How a drawing tool or style dialog puts its command into the scene: the
// command's code and its values as 2-digit MegaNums, appended as one record.
// A drawing tool then shows it with the redraw's executor, so what the user
// sees is what F10 draws.
#pragma once

#include <initializer_list>
#include <span>

#include "scene/command_kinds.h"

namespace tools {

// Fills the current record with the kind's code and the values in parm1 on
// (2-digit MegaNums; other fields keep what they hold) and appends it.
void appendCommand(scene::CommandKind kind, std::span<const int> values);
void appendCommand(scene::CommandKind kind, std::initializer_list<int> values);

// appendCommand, then the stored record drawn by the executor of its kind.
void appendAndDraw(scene::CommandKind kind, std::span<const int> values);
void appendAndDraw(scene::CommandKind kind, std::initializer_list<int> values);

}  // namespace tools
