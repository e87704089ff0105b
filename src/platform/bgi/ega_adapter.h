// The simulated EGA adapter behind the BGI calls: two 640 x 350 pages of colour
// numbers 0..15 in the adapter's memory and a 16-entry palette of 6-bit EGA
// hardware values. The display turns colour numbers into RGB through the palette
// when it presents a frame.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bgi/rect.h"

namespace ega {

constexpr int kWidth = 640;
constexpr int kHeight = 350;
constexpr int kPageCount = 2;
constexpr int kPageBytes = kWidth * kHeight;
// The adapter's 256 KB hold 64 KB per plane, one pixel per bit; page 1 starts
// 32 KB in. The rows below a page's screen exist in that memory (from row 410,
// page 0's rows are page 1's screen): scenes keep images there, since the image
// calls are not clipped to the screen.
constexpr int kMemoryPixels = 65536 * 8;
constexpr int kPageOffset = 32768 * 8;

struct Rgb {
    uint8_t r, g, b;
};

// The 6-bit EGA value (rgbRGB) as 8-bit RGB.
Rgb rgbOfEgaValue(int egaValue);
// The default EGA palette register contents.
const std::array<uint8_t, 16>& defaultPalette();

uint8_t* pagePixels(int page);
const uint8_t* constPagePixels(int page);
// How many rows from the top of `page` lie in the adapter's memory.
int memoryRows(int page);
int activePage();
int visualPage();
void setActivePage(int page);
void setVisualPage(int page);

uint8_t paletteRegister(int index);
void setPaletteRegister(int index, uint8_t egaValue);
void resetPalette();

// Current RGB of colour number `colour` (through the palette).
Rgb colourRgb(int colour);

// Clears the whole memory, as setting the mode does.
void clearMemory();
// Sets an area of a page's screen (inside it) to colour 0.
void clearArea(int page, const bgi::Rect& area);

// Copies one whole page onto another (the screen save of the toolkit).
void copyPage(int from, int to);

// Incremented by every change that can alter what the visual page shows, so the
// display presents only when something changed.
uint64_t changeCount();
void noteChange();

// Writes a page as a 640 x 350 8-bit indexed PNG: pixel value = colour number,
// palette = the current RGB of each colour number. Returns false and gives the
// reason in `error` on failure.
bool writePagePng(int page, const std::string& path, std::string* error);
// Reads back a picture writePagePng wrote: its 640 x 350 colour numbers. False
// with the reason for any other file.
bool readPagePng(const std::string& path, std::vector<uint8_t>* pixels, std::string* error);

}  // namespace ega

namespace bgi::detail {

// Plots one pixel at viewport-relative (x, y) in `colour` (COPY), clipped to the
// viewport when clipping is on and always to the screen.
void plotPixel(int x, int y, int colour);
// A solid one-pixel line in `colour` (COPY, both end points), viewport-relative, clipped.
void drawSolidLine(int x0, int y0, int x1, int y1, int colour);
// The clip rectangle in absolute screen coordinates (inclusive) and the viewport origin.
struct ClipBox : Rect {
    int originX = 0, originY = 0;
};
ClipBox clipBox();

// Text state reset, called by graphdefaults (owned by the text module).
void resetTextSettings();

}  // namespace bgi::detail
