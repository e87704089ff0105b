// The edit dialog of every kind of command, opened from the script lister on
// the current command record.
#pragma once

#include <string_view>

#include "scene/command_kinds.h"

namespace lister {

// The title of a kind's dialog ("Line", "Pie Slice", ...).
std::string_view dialogTitle(scene::CommandKind kind);

// Opens the dialog that belongs to the current record's command; a record of
// no known command opens nothing.
void editCommand();

// A dialog of a layer above the lister, put in by the program at start-up: the
// Button Style record opens the button designer. Until one is set (or with
// nullptr) that record opens a form with only the buttons.
using CustomDialog = void (*)();
void setButtonStyleDialog(CustomDialog dialog);

// The button's own dialog: corners, hot key, flags, icon, label and return text,
// and Copy with a drag to the copy's place.
void buttonDialog();

}  // namespace lister
