// The menu bar with its eight pull-down menus.
#pragma once

#include <cstdint>

namespace menu {

// Shows the menu bar and returns the BIOS key code of the chosen item's shortcut
// (inactive items too: their codes start nothing), or 0 when the menu is left
// without a choice. Everything it drew is taken away again. The pull-down that
// was open when an item was chosen opens again straight away next time.
uint16_t runMenu();

// Back to the state at program start: title 1, no pull-down remembered.
void resetMenuState();

}  // namespace menu
