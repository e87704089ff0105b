// The one rectangle of screen pixels: inclusive, so x1 and y1 are the last
// column and row it covers, as the BGI calls take their corners.
#pragma once

namespace bgi {

struct Rect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    constexpr int width() const { return x1 - x0 + 1; }
    constexpr int height() const { return y1 - y0 + 1; }
    constexpr bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    bool operator==(const Rect&) const = default;
};

}  // namespace bgi
