// The menu bar with its pull-down menus.
#pragma once

#include <cstdint>

namespace menu {

// Shows the menu bar and returns the BIOS key code of the chosen item's shortcut,
// or 0 when the menu is left without a choice.
uint16_t runMenu();

}  // namespace menu
