/*
 * Keeps one view state for the whole program and draws the screen through it. The functions that
 * alter the view hold its corner within the screen and raise a change counter, which tells a
 * caller that the picture is out of date. drawView reads that state and writes to the frame it is
 * given, while pictureToScreen and screenToPicture translate positions by the same corner and
 * factor.
 */
#include "platform/host/zoom_view.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "font_data.h"
#include "platform/bgi/ega_adapter.h"

namespace display {

namespace {

constexpr int kWidth = ega::kWidth;
constexpr int kHeight = ega::kHeight;
constexpr int kSmallestFactor = 2;
constexpr int kLargestFactor = 8;

// The loupe: 32 x 32 screen pixels at 8x in the top right corner, a line of
// text under it.
constexpr int kLoupeSpan = 32;
constexpr int kLoupeFactor = 8;
constexpr int kLoupeSize = kLoupeSpan * kLoupeFactor;
constexpr int kLoupeLeft = kWidth - kLoupeSize - 4;
constexpr int kLoupeTop = 4;
constexpr uint32_t kFrameColour = 0xFFFFFFFFu;
constexpr uint32_t kTextBackground = 0xFF000000u;

// The counter stays outside the view, so resetZoomView can replace the whole view without setting
// the count back.
struct ViewState {
    ZoomView view;
    uint64_t changes = 0;
};

ViewState& state() {
    static ViewState s;
    return s;
}

void changed() { ++state().changes; }

// Keeps the view on the screen.
void clampView() {
    // viewWidth and viewHeight must already reflect the new zoom flag and factor. At factor 8 the
    // view is 80 x 44, so left ends at 560 and top at 306, which keeps drawView's reads inside the
    // screen.
    ZoomView& v = state().view;
    v.left = std::clamp(v.left, 0, kWidth - viewWidth());
    v.top = std::clamp(v.top, 0, kHeight - viewHeight());
}

void centreOn(int x, int y) {
    ZoomView& v = state().view;
    v.left = x - viewWidth() / 2;
    v.top = y - viewHeight() / 2;
    clampView();
}

void drawText(uint32_t* frame, int x, int y, const char* text, uint32_t colour) {
    for (; *text; ++text, x += 8) {
        const uint8_t* rows = fontdata::kDefaultFont[static_cast<unsigned char>(*text)];
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                const int px = x + c, py = y + r;
                if (px < 0 || px >= kWidth || py < 0 || py >= kHeight) continue;
                frame[py * kWidth + px] = (rows[r] & (0x80 >> c)) ? colour : kTextBackground;
            }
    }
}

void drawLoupe(const uint32_t* screen, int x, int y, int colour, uint32_t* frame) {
    // The pointer's pixel is the 17th of the 32 each way: with x = 100 the loupe covers columns 84
    // to 115.
    const int firstX = x - kLoupeSpan / 2, firstY = y - kLoupeSpan / 2;
    // Running from -1 to 256 adds a one-pixel frame; the whole covers columns 379 to 636 and rows
    // 3 to 260, so no clipping is needed.
    for (int oy = -1; oy <= kLoupeSize; ++oy)
        for (int ox = -1; ox <= kLoupeSize; ++ox) {
            uint32_t pixel = kFrameColour;
            if (ox >= 0 && ox < kLoupeSize && oy >= 0 && oy < kLoupeSize) {
                const int sx = firstX + ox / kLoupeFactor, sy = firstY + oy / kLoupeFactor;
                const bool onScreen = sx >= 0 && sx < kWidth && sy >= 0 && sy < kHeight;
                pixel = onScreen ? screen[sy * kWidth + sx] : kTextBackground;
                // The pixel under the pointer is outlined.
                const bool centre = sx == x && sy == y;
                const bool edge = ox % kLoupeFactor == 0 || ox % kLoupeFactor == kLoupeFactor - 1 ||
                                  oy % kLoupeFactor == 0 || oy % kLoupeFactor == kLoupeFactor - 1;
                // Inverting also clears the alpha: 0xFF000000 becomes 0x00FFFFFF, and the OR makes
                // it opaque again.
                if (centre && edge) pixel = ~pixel | 0xFF000000u;
            }
            frame[(kLoupeTop + oy) * kWidth + kLoupeLeft + ox] = pixel;
        }
    char text[32];
    std::snprintf(text, sizeof text, "X=%3d Y=%3d C=%2d", x, y, colour);
    drawText(frame, kLoupeLeft, kLoupeTop + kLoupeSize + 3, text, kFrameColour);
}

}  // namespace

const ZoomView& zoomView() { return state().view; }
uint64_t zoomChangeCount() { return state().changes; }

// Rounded up: the last picture row or column shows part of a screen pixel.
int viewWidth() { return state().view.zoomed ? (kWidth + state().view.factor - 1) / state().view.factor : kWidth; }
int viewHeight() { return state().view.zoomed ? (kHeight + state().view.factor - 1) / state().view.factor : kHeight; }

void toggleZoom(int x, int y) {
    ZoomView& v = state().view;
    v.zoomed = !v.zoomed;
    // centreOn sizes the view by the flag just flipped. When zoom goes off the corner must return
    // to 0, 0, or the unzoomed mappings would be shifted.
    if (v.zoomed) centreOn(x, y);
    else v.left = v.top = 0;
    changed();
}

void changeZoomFactor(int step, int x, int y) {
    ZoomView& v = state().view;
    if (!v.zoomed) return;
    const int factor = std::clamp(step > 0 ? v.factor * 2 : v.factor / 2, kSmallestFactor, kLargestFactor);
    if (factor == v.factor) return;
    int px = 0, py = 0;
    // Must run while the old factor still holds. With left 100, factor 2 and x = 150, px is 100;
    // at factor 4 left becomes 150 - 25 = 125, and x is again at 100.
    screenToPicture(x, y, &px, &py);
    v.factor = factor;
    v.left = x - px / factor;
    v.top = y - py / factor;
    clampView();
    changed();
}

void followPointer(int x, int y) {
    ZoomView& v = state().view;
    if (!v.zoomed) return;
    const int marginX = viewWidth() / 8, marginY = viewHeight() / 8;
    const int left = v.left, top = v.top;
    if (x < v.left + marginX) v.left = x - marginX;
    // At factor 2 the view is 320 wide and the margin 40. With left 0, x = 300 is past 279, so
    // left becomes 21. At the screen's edge clampView wins over the margin.
    if (x > v.left + viewWidth() - 1 - marginX) v.left = x + marginX + 1 - viewWidth();
    if (y < v.top + marginY) v.top = y - marginY;
    if (y > v.top + viewHeight() - 1 - marginY) v.top = y + marginY + 1 - viewHeight();
    clampView();
    if (v.left != left || v.top != top) changed();
}

void setLoupe(bool shown) {
    if (state().view.loupe == shown) return;
    state().view.loupe = shown;
    changed();
}

void resetZoomView() {
    state().view = ZoomView{};
    changed();
}

void pictureToScreen(int px, int py, int* x, int* y) {
    const ZoomView& v = state().view;
    const int f = v.zoomed ? v.factor : 1;
    // Floor division, so positions left of the picture stay left of the view.
    *x = v.left + (px >= 0 ? px / f : -((-px + f - 1) / f));
    *y = v.top + (py >= 0 ? py / f : -((-py + f - 1) / f));
}

void screenToPicture(int x, int y, int* px, int* py) {
    const ZoomView& v = state().view;
    const int f = v.zoomed ? v.factor : 1;
    *px = (x - v.left) * f;
    *py = (y - v.top) * f;
}

void drawView(const uint32_t* screen, int x, int y, int colour, uint32_t* frame) {
    const ZoomView& v = state().view;
    if (v.zoomed) {
        for (int py = 0; py < kHeight; ++py) {
            // While zoomed, frame must be a separate buffer from screen, since rows already
            // written would otherwise be read again as source.
            const uint32_t* row = screen + (v.top + py / v.factor) * kWidth + v.left;
            uint32_t* out = frame + py * kWidth;
            for (int px = 0; px < kWidth; ++px) out[px] = row[px / v.factor];
        }
    } else if (frame != screen) {
        std::memcpy(frame, screen, sizeof(uint32_t) * kWidth * kHeight);
    }
    if (v.loupe) drawLoupe(screen, x, y, colour, frame);
}

}  // namespace display
