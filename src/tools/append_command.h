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
// (2-digit MegaNums; other fields keep what they hold) and appends it as
// storeNewCommand does; false when the table did not take it.
bool appendCommand(scene::CommandKind kind, std::span<const int> values);
bool appendCommand(scene::CommandKind kind, std::initializer_list<int> values);

// Appends the current record as a command of this kind. When the table cannot
// take it, says so in a message box and puts the screen back to what the
// stored scene draws; false then.
bool storeNewCommand(scene::CommandKind kind);
// appendCommand, then the stored record drawn by the executor of its kind in the
// scene's viewport (the values are the scene's points: see scenePoint). Nothing is
// drawn when the table did not take it.
void appendAndDraw(scene::CommandKind kind, std::span<const int> values);
void appendAndDraw(scene::CommandKind kind, std::initializer_list<int> values);

}  // namespace tools
