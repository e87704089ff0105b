// Loading a .RIP file into the editor: finding it, the load box with its gauge,
// reading it into a fresh scene table and drawing it.
#pragma once

#include <cstdint>
#include <string>

#include "rip/rip_reader.h"

namespace app {

// -1 when the file was found and read, 0 when not (an empty scene then, after a
// box that says why). The name is upper-cased when it is looked for in the RIP
// folder and emptied when the file is not found or cannot be read;
// currentFileName is the name last tried. `failure` gets the reason a found file
// could not be read (the file itself or the scene table).
int16_t loadRipByName(std::string& name, std::string* failure = nullptr);

// The same file found, read and drawn for a run that shows no screen: no load
// box, gauge or problem box, no scene table (each command is drawn as it is
// read), and nothing else when it fails. False when it was not found
// (`failure` left empty) or could not be read (`failure` says why).
bool drawRipUnseen(const std::string& name, std::string* failure);

// F2: the file picker over the saved screen, starting in the RIP folder; a chosen
// file replaces the scene (loaded as loadRipByName does), Cancel or a right click
// leaves the scene as it was.
void chooseAndLoadRip();

// Reads a .RIP file into a fresh scene table and opens it; false with the reason
// when the file cannot be read or the table cannot be made.
bool readRipIntoTable(const std::string& path, rip::ReadProgress* progress, std::string* failure);

// A new empty scene table, the RIP defaults and a clear screen.
void startEmptyScene();

// The load box with an empty gauge, over the screen frame; leaves a solid red fill
// for the gauge the reader draws.
void showLoadBox(const std::string& name);

// The border and pattern that cover the whole screen behind the load and
// not-found boxes. Leaves the pattern's fill in colour 1.
void drawScreenFrame();

// The gauge scale of the load box (code page 437).
std::string gaugeScale();

}  // namespace app
