// The Text Window Setup dialog (w): the text window's corners, its text cell
// size and its wrap flag, stored as a Text Window command.
#pragma once

namespace tools {

void textWindowSetup();

}  // namespace tools
