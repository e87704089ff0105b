// The button placement tool (Alt-Q): a drawn button from a dragged rectangle or an
// icon button from an .ICN file, with its label, hot key and host text, stored as
// a Button command and drawn at once in the current button style.
#pragma once

#include <string>

namespace tools {

// What a button's text may name as its icon: the chosen file's name without its
// folder and extension.
std::string buttonIconName(const std::string& path);

void placeButton();

// The prompt for the text a mouse area sends to the host (^M for Enter), over
// the screen, which is restored afterwards; Escape leaves it empty.
std::string typedHostText();

}  // namespace tools
