// The edit dialog of every kind of command, opened from the script lister on
// the current command record.
#pragma once

namespace lister {

// Opens the dialog that belongs to the current record's command; a record of
// no known command opens nothing.
void editCommand();

// The button's own dialog: corners, hot key, flags, icon, label and return text,
// and Copy with a drag to the copy's place.
void buttonDialog();

}  // namespace lister
