// Commands on a region of the screen: Move Region copies it to another row.
#pragma once

namespace tools {

// Ctrl-M: drag a rectangle, then its outline up or down to the destination row;
// stores 1G and copies the region there as the redraw does.
void moveRegion();

}  // namespace tools
