// Helpers for the text tests: where text left its ink.
#pragma once

#include <ostream>

#include "platform/bgi/ega_adapter.h"

namespace text_test {

// Inclusive bounding box of the pixels that are not colour 0, absolute coordinates.
struct Ink {
    int left = ega::kWidth, top = ega::kHeight, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
    int width() const { return empty() ? 0 : right - left + 1; }
    int height() const { return empty() ? 0 : bottom - top + 1; }
    bool operator==(const Ink&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Ink& ink) {
    return out << "(" << ink.left << "," << ink.top << ")-(" << ink.right << "," << ink.bottom << ")";
}

inline Ink inkOnPage() {
    const uint8_t* page = ega::constPagePixels(ega::activePage());
    Ink ink;
    for (int y = 0; y < ega::kHeight; ++y)
        for (int x = 0; x < ega::kWidth; ++x)
            if (page[y * ega::kWidth + x]) {
                if (x < ink.left) ink.left = x;
                if (x > ink.right) ink.right = x;
                if (y < ink.top) ink.top = y;
                if (y > ink.bottom) ink.bottom = y;
            }
    return ink;
}

}  // namespace text_test
