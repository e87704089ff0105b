// Which records of the scene draw inside a region of the screen.
#pragma once

#include <cstdint>
#include <vector>

namespace render {

// Redraws the scene record by record and compares the region (corners
// included, cut to the screen) after each: the numbers of the records that
// changed a pixel of it, in scene order. The screen is left as F10 leaves it.
std::vector<int32_t> recordsDrawingIn(int left, int top, int right, int bottom);

}  // namespace render
