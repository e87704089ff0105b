// Shift-F1 and ?: the command keys over the whole screen until a key or a click.
#pragma once

namespace app {

// Draws the table from the main loop's own key table, waits for a key (taken,
// so it starts nothing) or a click, and puts the screen back as it was.
void showKeyTable();

}  // namespace app
