// The script lister (Alt-O): the scene as a list of its commands, each opened
// in its own edit dialog, until the list is closed. Edit Region and Edit Fields
// open the same dialogs on the records they find.
#pragma once

#include <cstdint>
#include <span>

namespace lister {

void runScriptLister();

// The lister over only the records numbered in `records`, without Insert.
void runListerOver(std::span<const int32_t> records);

// Opens the edit dialog of one record as the lister does (its own undo step,
// the scene redrawn when it changed).
void editOneRecord(int32_t record);

}  // namespace lister
