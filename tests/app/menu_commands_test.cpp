// The menu bar against the command key table: every active item runs a command,
// no white item has one, and the drawing items of Add, Options and Mouse are
// all active.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "app/command_keys.h"
#include "menu/menu_items.h"

namespace {

TEST(MenuCommands, ActiveItemsRunACommandAndWhiteItemsHaveNone) {
    for (int t = 1; t <= menu::kTitleCount; ++t) {
        for (const menu::MenuItem& item : menu::menuTitle(t).items) {
            const app::CommandKey* key = app::findCommandKey(item.code);
            const bool runs = key != nullptr && key->run != nullptr;
            EXPECT_EQ(runs, item.active) << item.label;
        }
    }
}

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
