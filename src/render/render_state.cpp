#include "render/render_state.h"

#include <algorithm>

#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"

namespace render {

namespace {
RenderState state;
uint8_t clipboard[kClipboardImageBytes];
}  // namespace

RenderState& renderState() { return state; }
TextWindow& textWindow() { return state.textWindow; }
uint8_t* clipboardImage() { return clipboard; }

std::optional<bgi::Rect> captureArea(int left, int top, int right, int bottom) {
    if (right < left || bottom < top) return std::nullopt;
    const bgi::Rect area{std::max(left, 0), std::max(top, 0), std::min(right, ega::kWidth - 1),
                         std::min(bottom, ega::kHeight - 1)};
    if (area.x1 < area.x0 || area.y1 < area.y0) return std::nullopt;
    return area;
}

bool captureToClipboard(int left, int top, int right, int bottom) {
    const std::optional<bgi::Rect> area = captureArea(left, top, right, bottom);
    if (!area) return false;
    bgi::getimage(area->x0, area->y0, area->x1, area->y1, clipboard);
    return true;
}

}  // namespace render
