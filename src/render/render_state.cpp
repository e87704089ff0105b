/*
 * Owns the single drawing state and the clipboard buffer that the renderer shares. The accessors
 * hand out the objects themselves, so a change through one is seen by all callers. clipboardHeld
 * alone says how much of the buffer counts; emptying resets it and leaves the bytes.
 */
#include "render/render_state.h"

#include <algorithm>

#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"

namespace render {

namespace {
RenderState state;
uint8_t clipboard[kClipboardImageBytes];
std::size_t clipboardHeld = 0;
}  // namespace

RenderState& renderState() { return state; }
TextWindow& textWindow() { return state.textWindow; }
uint8_t* clipboardImage() { return clipboard; }
std::size_t clipboardBytes() { return clipboardHeld; }
void emptyClipboard() { clipboardHeld = 0; }

void putOnClipboard(std::span<const uint8_t> image) {
    clipboardHeld = std::min(image.size(), kClipboardImageBytes);
    std::copy_n(image.begin(), clipboardHeld, clipboard);
}

bool fitsClipboard(int left, int top, int right, int bottom) {
    // imagesize gives 0xFFFF for an image of 64 KB or more, which getimage refuses.
    const unsigned bytes = bgi::imagesize(left, top, right, bottom);
    return bytes < 0xFFFF && bytes <= kClipboardImageBytes;
}

std::optional<bgi::Rect> captureArea(int left, int top, int right, int bottom) {
    if (right < left || bottom < top) return std::nullopt;
    // A rectangle wholly right of the screen comes out with x1 below x0, which the next test
    // catches.
    const bgi::Rect area{std::max(left, 0), std::max(top, 0), std::min(right, ega::kWidth - 1),
                         std::min(bottom, ega::memoryRows(ega::activePage()) - 1)};
    if (area.x1 < area.x0 || area.y1 < area.y0) return std::nullopt;
    return area;
}

bool captureToClipboard(int left, int top, int right, int bottom) {
    const std::optional<bgi::Rect> area = captureArea(left, top, right, bottom);
    if (!area) return false;
    bgi::getimage(area->x0, area->y0, area->x1, area->y1, clipboard);
    // An image too big for getimage leaves the old count standing, and the result is still true:
    // it tells only that part of the rectangle could be captured.
    if (fitsClipboard(area->x0, area->y0, area->x1, area->y1))
        clipboardHeld = bgi::imagesize(area->x0, area->y0, area->x1, area->y1);
    return true;
}

}  // namespace render
