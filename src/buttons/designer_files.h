// Load and Save of the button designer: design files in the BUTTONPATH folder,
// chosen with the file picker or named at a prompt.
#pragma once

#include "render/drawing_state.h"

namespace buttons {

// The messages of Load and Save.
constexpr const char* kNotADesign = "Not a button design file!";
constexpr const char* kNotWritten = "File could not be written!";

// Both draw over the designer and return the message to show once it is drawn
// again, or null.

// Lets the user choose a .BUT file and takes its style; a file that is no
// design is refused (kNotADesign) and the style stays as it was.
const char* loadDesign(render::ButtonStyle& style);

// Asks for a name (".BUT" added when it has no dot) and writes the style's
// design there (kNotWritten when that failed).
const char* saveDesign(const render::ButtonStyle& style);

// Shows the message over the designer; the scene the designer saved stays
// saved, so closing the designer still brings it back.
void showDesignerMessage(const char* text);

}  // namespace buttons
