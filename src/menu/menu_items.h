// The eight titles of the menu bar and the items of their pull-downs: each item
// gives back the BIOS key code of its command's shortcut, which the main loop
// runs as if the key had been typed.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace menu {

struct MenuItem {
    std::string_view label;  // inner blanks align the shortcut column
    bool active;             // inactive items name commands that do not exist
    uint16_t code;           // returned when chosen
};

struct MenuTitle {
    std::string_view text;
    int16_t column;  // of the 8 x 8 grid, from 1, on row 2
    int16_t width;   // of the pull-down, in characters
    std::span<const MenuItem> items;

    // One pixel left of where the text starts: hit-tests and the highlight start here.
    int hitX() const { return 8 * (column - 1) - 1; }
    int length() const { return static_cast<int>(text.size()); }
};

constexpr int kTitleCount = 8;

// Titles 1..8 as menuTitle(1)..menuTitle(8).
const MenuTitle& menuTitle(int number);

}  // namespace menu
