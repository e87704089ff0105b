// The sixteen-swatch colour chooser.
#pragma once

#include <string>

#include "toolkit/graphics_screen.h"

namespace toolkit {

// Shows the chooser with the current colour marked; returns the colour clicked
// (0..15) or -1 for a right click. The caller saves and restores the screen.
int chooseColour(int currentColour, const std::string& title);

// Where colour 0..15's swatch lies.
bgi::Rect swatchRect(int colour);

}  // namespace toolkit
