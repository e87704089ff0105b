// What the style dialogs share: storing the chosen command, and waiting for a
// click on one of a dialog's buttons.
#pragma once

#include <initializer_list>
#include <span>

#include "scene/command_kinds.h"
#include "toolkit/graphics_screen.h"

namespace tools {

// Fills the current record with the kind's code and the values as 2-digit
// MegaNums (parm1 on) and appends it to the scene.
void storeStyleCommand(scene::CommandKind kind, std::initializer_list<int> values);

// Shows the pointer and waits for a right click (-1) or a left click strictly
// inside one of the rectangles (its index); left clicks elsewhere are ignored.
// The pointer is hidden again on return; the button may still be down.
int waitForChoice(std::span<const toolkit::PixelRect> choices);

}  // namespace tools
