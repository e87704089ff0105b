// What the style dialogs share: waiting for a click on one of a dialog's buttons.
#pragma once

#include <span>

#include "toolkit/graphics_screen.h"

namespace tools {

// Shows the pointer and waits for a right click (-1) or a left click strictly
// inside one of the rectangles (its index); left clicks elsewhere are ignored.
// The pointer is hidden again on return; the button may still be down.
int waitForChoice(std::span<const bgi::Rect> choices);

}  // namespace tools
