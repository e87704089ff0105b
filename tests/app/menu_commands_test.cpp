// The drawing items of the Add, Options and Mouse menus are all active (the
// menu walk checks that each active item runs a command).
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "menu/menu_items.h"

namespace {

TEST(MenuCommands, AddOptionsAndMouseHaveNoWhiteDrawingItem) {
    // Import Text (Add) and the Line Pattern Editor (Options) are text and style items.
    const std::string notDrawing[] = {"Import Text", "Line Pattern Editor"};
    for (int t : {3, 4, 7}) {
        for (const menu::MenuItem& item : menu::menuTitle(t).items) {
            if (std::find(std::begin(notDrawing), std::end(notDrawing), item.label) != std::end(notDrawing)) continue;
            EXPECT_TRUE(item.active) << item.label;
        }
    }
}

}  // namespace
