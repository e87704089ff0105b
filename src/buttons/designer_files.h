// Load and Save of the button designer: design files in the BUTTONPATH folder,
// chosen with the file picker or named at a prompt.
#pragma once

#include "render/drawing_state.h"

namespace buttons {

// Lets the user choose a .BUT file and takes its style; a file that is no
// design is refused with a message and the style stays as it was.
void loadDesign(render::ButtonStyle& style);

// Asks for a name (".BUT" added when it has no dot) and writes the style's
// design there; a write error is shown in a message.
void saveDesign(const render::ButtonStyle& style);

// The messages of Load and Save.
constexpr const char* kNotADesign = "Not a button design file!";
constexpr const char* kNotWritten = "File could not be written!";

}  // namespace buttons
