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

std::optional<CaptureArea> captureArea(int left, int top, int right, int bottom) {
    if (right < left || bottom < top) return std::nullopt;
    CaptureArea area{std::max(left, 0), std::max(top, 0), std::min(right, ega::kWidth - 1),
                     std::min(bottom, ega::kHeight - 1)};
    if (area.right < area.left || area.bottom < area.top) return std::nullopt;
    return area;
}

bool captureToClipboard(int left, int top, int right, int bottom) {
    const std::optional<CaptureArea> area = captureArea(left, top, right, bottom);
    if (!area) return false;
    bgi::getimage(area->left, area->top, area->right, area->bottom, clipboard);
    return true;
}

}  // namespace render
