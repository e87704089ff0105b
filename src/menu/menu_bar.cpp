#include "menu/menu_bar.h"

namespace menu {

// The pull-down menus come with their own work; until then the menu is left at
// once without a choice, so the main loop goes back to waiting.
uint16_t runMenu() { return 0; }

}  // namespace menu
