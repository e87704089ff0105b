#include "render/render_state.h"

#include <algorithm>

#include "platform/ega_adapter.h"
#include "platform/graphics.h"

namespace render {

namespace {
RenderState state;
uint8_t clipboard[kClipboardImageBytes];
}  // namespace

RenderState& renderState() { return state; }
TextWindow& textWindow() { return state.textWindow; }
uint8_t* clipboardImage() { return clipboard; }

bool captureToClipboard(int left, int top, int right, int bottom) {
    if (right < left || bottom < top) return false;
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, ega::kWidth - 1);
    bottom = std::min(bottom, ega::kHeight - 1);
    if (right < left || bottom < top) return false;
    bgi::getimage(left, top, right, bottom, clipboard);
    return true;
}

}  // namespace render
