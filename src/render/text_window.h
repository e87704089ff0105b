// The RIPscrip text window on screen: its pixel box and frame, and the commands
// that erase and reset it.
#pragma once

#include <cstdint>

#include "scene/command_record.h"

namespace render {

// Works out the text window's pixel box from its corners; with frameColour 0 or
// more also draws its frame (centre-line style) in that colour.
void applyTextWindow(int16_t frameColour);

void executeTextWindow(const scene::CommandRecord& record);  // w
void eraseWindow();        // e
void resetWindows();       // *

}  // namespace render
