// The renderer's persistent drawing state and the RIPscrip text window. Both live
// for the whole run: a redraw changes only what its commands change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/bgi/rect.h"

namespace render {

struct TextWindow {
    // Corners in character cells, as the Text Window command gives them.
    int16_t firstColumn = 0, firstRow = 0, lastColumn = 79, lastRow = 42;
    int16_t wrap = 0;
    int16_t sizeCode = 0;  // 0..4 select a cell size; anything else: corners are pixels
    // Pixel box worked out by applyTextWindow.
    int16_t left = 0, top = 0, right = 640, bottom = 350;
    // Text cursor: pixel offsets from the box's top-left corner.
    int16_t cursorX = 0, cursorY = 0;
    // The row last used for text output (the scroll test looks at it).
    int16_t outputRow = 0;
    // ESC [ s keeps the cursor here for ESC [ u; ESC [ 1 m makes colours bright.
    int16_t savedCursorX = 0, savedCursorY = 0;
    bool bright = false;
    bool active = false;  // the frame is shown after every redraw
};

struct Point16 {
    int16_t x = 0, y = 0;
};

struct FontStyle {
    int16_t font = 0, direction = 0, size = 1;
};

struct RenderState {
    bool ripActive = true;
    int16_t drawColour = 0;
    Point16 textPos;
    FontStyle fontStyle;
    int16_t writeMode = 0;
    // The scene's graphics viewport, inclusive screen corners.
    bgi::Rect viewport{0, 0, 639, 349};
    // The editor's authoring aids (the text window's frame, the Mouse Area
    // marker) are drawn; a caller's terminal shows neither.
    bool authoringMarks = true;
    TextWindow textWindow;
};

RenderState& renderState();
TextWindow& textWindow();

// The clipboard: one BGI image. Sized for an image of the whole screen, so no
// capture of any region (Get Image, an icon, a scroll strip) is ever refused or cut.
constexpr std::size_t kClipboardImageBytes = 6 + 4 * ((640 + 7) / 8) * 350;
uint8_t* clipboardImage();

// How many bytes of the clipboard hold its image; 0 while it is empty (at start
// and after emptyClipboard). Every way into the clipboard sets it.
std::size_t clipboardBytes();
void emptyClipboard();
// Copies a whole image (an icon file's bytes) onto the clipboard, cut to its size.
void putOnClipboard(std::span<const uint8_t> image);
// Whether getimage of the rectangle, as given, fits the clipboard: an image
// of 64 KB or more (about 640 x 205 pixels) is refused by getimage itself.
bool fitsClipboard(int left, int top, int right, int bottom);

// The part of a rectangle that a capture takes: cut to the screen's columns and
// to the rows the adapter's memory holds (scenes keep images below the screen);
// none when the corners are the wrong way round or nothing of it is there.
std::optional<bgi::Rect> captureArea(int left, int top, int right, int bottom);

// getimage of the rectangle into the clipboard, the rectangle cut as captureArea
// cuts it. A rectangle with its corners the wrong way round, or wholly outside,
// captures nothing and returns false.
bool captureToClipboard(int left, int top, int right, int bottom);

}  // namespace render
