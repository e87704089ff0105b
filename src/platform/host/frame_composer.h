// Builds the picture the window shows: the visual page in RGB through the
// palette, with the mouse pointer drawn on top of the frame (never into a page,
// so getimage never captures it).
#pragma once

#include <array>
#include <cstdint>

#include "platform/host/mouse_driver.h"

namespace display {

constexpr int kPointerWidth = 11;
constexpr int kPointerHeight = 19;

// 0xAARRGGBB of each colour number as the palette shows it now.
using ColourTable = std::array<uint32_t, 16>;
ColourTable currentColours();

// Fills `frame` (640 x 350 pixels, 0xAARRGGBB, rows top to bottom) from `page`
// (640 x 350 colour numbers) and draws the pointer when it is visible; its hot
// spot is the arrow's tip at the pointer position, clipped at the screen edges.
void composeFrame(const uint8_t* page, const ColourTable& colours,
                  const mousedrv::PointerState& pointer, uint32_t* frame);

}  // namespace display
