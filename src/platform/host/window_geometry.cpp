#include "platform/host/window_geometry.h"

#include <algorithm>

#include "platform/bgi/ega_adapter.h"
#include "platform/host/status_strip.h"

namespace display {

namespace {

// 350 EGA lines filled a 4:3 tube, so a 640-wide picture stands 480 high.
constexpr int kStretchedHeight = 480;

int pictureHeightUnits(bool squarePixels) { return squarePixels ? ega::kHeight : kStretchedHeight; }

int floorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return static_cast<int>(q);
}

}  // namespace

Size initialWindowSize(int scale, bool squarePixels) {
    scale = std::max(scale, 1);
    return {ega::kWidth * scale, (pictureHeightUnits(squarePixels) + strip::kHeight) * scale};
}

namespace {

// The picture and the status strip below it, as large as fits, centred.
Rect contentRect(Size output, bool squarePixels) {
    const long long aw = ega::kWidth, ah = pictureHeightUnits(squarePixels) + strip::kHeight;
    int w = std::max(output.width, 1), h = std::max(output.height, 1);
    // Fit the width first; if the height then overflows, fit the height.
    int pw = w, ph = static_cast<int>(w * ah / aw);
    if (ph > h) {
        ph = h;
        pw = static_cast<int>(h * aw / ah);
    }
    pw = std::max(pw, 1);
    ph = std::max(ph, 1);
    return {(w - pw) / 2, (h - ph) / 2, pw, ph};
}

}  // namespace

Rect pictureRect(Size output, bool squarePixels) {
    const Rect content = contentRect(output, squarePixels);
    const long long units = pictureHeightUnits(squarePixels);
    const int height = static_cast<int>(content.height * units / (units + strip::kHeight));
    return {content.x, content.y, content.width, std::max(height, 1)};
}

Rect stripRect(Size output, bool squarePixels) {
    const Rect content = contentRect(output, squarePixels);
    const Rect picture = pictureRect(output, squarePixels);
    return {content.x, picture.y + picture.height, content.width, content.height - picture.height};
}

void windowToScreen(const Rect& picture, int wx, int wy, int* x, int* y) {
    *x = floorDiv(static_cast<long long>(wx - picture.x) * ega::kWidth, picture.width);
    *y = floorDiv(static_cast<long long>(wy - picture.y) * ega::kHeight, picture.height);
}

namespace {

// The middle of the window positions that show grid cell `cell` of `cells`.
int middleOfCell(int cell, int cells, int extent) {
    auto firstShowing = [&](long long c) { return static_cast<int>((c * extent + cells - 1) / cells); };
    int first = firstShowing(cell), end = firstShowing(cell + 1);
    return first + std::max(end - first - 1, 0) / 2;
}

}  // namespace

void screenToWindow(const Rect& picture, int x, int y, int* wx, int* wy) {
    *wx = picture.x + middleOfCell(x, ega::kWidth, picture.width);
    *wy = picture.y + middleOfCell(y, ega::kHeight, picture.height);
}

}  // namespace display
