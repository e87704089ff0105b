// Loading a .RIP file into the editor: finding it, the load box with its gauge,
// reading it into a fresh scene table and drawing it.
#pragma once

#include <cstdint>
#include <string>

namespace app {

// -1 when the file was found and read, 0 when not (an empty scene then). The name
// is upper-cased when it is looked for in the RIP folder and emptied when the file
// is not found; currentFileName is the name last tried.
int16_t loadRipByName(std::string& name);

// F2: the file picker over the saved screen, starting in the RIP folder; a chosen
// file replaces the scene (loaded as loadRipByName does), Cancel or a right click
// leaves the scene as it was.
void chooseAndLoadRip();

// The load box with an empty gauge, over the screen frame; leaves a solid red fill
// for the gauge the reader draws.
void showLoadBox(const std::string& name);

// The border and pattern that cover the whole screen behind the load and
// not-found boxes. Leaves the pattern's fill in colour 1.
void drawScreenFrame();

// The gauge scale of the load box (code page 437).
std::string gaugeScale();

}  // namespace app
