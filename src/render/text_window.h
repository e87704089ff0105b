// The RIPscrip text window on screen: its pixel box and frame, and the commands
// that erase and reset it.
#pragma once

#include <cstdint>
#include <optional>

#include "render/render_state.h"
#include "scene/command_record.h"

namespace render {

struct CellSize {
    int16_t width, height;
};
// The text cell of a size code 0..4; nothing for any other code (its corners
// are pixels).
std::optional<CellSize> textCellSize(int sizeCode);

// The pixel box of a window with these corners and size code (the frame's
// rectangle).
bgi::Rect textWindowBox(const TextWindow& window);

// Works out the text window's pixel box from its corners; with frameColour 0 or
// more also draws its frame (centre-line style) in that colour.
void applyTextWindow(int16_t frameColour);

void executeTextWindow(const scene::CommandRecord& record);  // w
void eraseWindow();        // e
void resetWindows();       // *

}  // namespace render
