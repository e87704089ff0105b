// What the style dialogs share: waiting for a click on one of a dialog's buttons,
// and the short notice that confirms a command without asking anything.
#pragma once

#include <span>
#include <string>

#include "toolkit/graphics_screen.h"

namespace tools {

// Shows the pointer and waits for a right click (-1) or a left click strictly
// inside one of the rectangles (its index); left clicks elsewhere are ignored.
// The pointer is hidden again on return; the button may still be down.
int waitForChoice(std::span<const bgi::Rect> choices);

// Shows the text on row 20 from textCol, in a framed panel three cells wider on
// each side, for half a second over the saved screen, then takes it away.
void showNotice(int textCol, const std::string& text);
// The same, the text centred on the screen.
void showNotice(const std::string& text);

}  // namespace tools
