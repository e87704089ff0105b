// Moving through a list with the keys and the wheel: a highlighted line the keys
// move and Enter chooses, kept on the lines shown.
#pragma once

#include <cstdint>

namespace toolkit {

struct ListView {
    int32_t count = 0;      // lines that may be chosen
    int32_t rows = 10;      // lines shown at once
    int32_t top = 0;        // the first line shown
    int32_t highlight = 0;  // the line Enter chooses (when count > 0)
};

enum class ListKey { Ignored, Moved, Choose, Close };

// Up/Down move the highlight a line, Page Up/Down a page, Home/End to the ends,
// scrolling so it stays shown; Enter chooses it, Escape closes.
ListKey applyListKey(ListView& view, uint16_t key);

// The list shown from line `top` (at most its last line); the highlight moves
// onto the lines then shown.
void scrollListTo(ListView& view, int32_t top);

// Lines one wheel notch scrolls.
constexpr int32_t kWheelLines = 3;
// Scrolls by the notches (positive: down) within the list; the highlight
// stays on a line shown. False when nothing moved.
bool scrollByWheel(ListView& view, int notches);

// The highlight on the line shown in `row`; false when that row holds no line
// or the highlight was there already.
bool highlightRow(ListView& view, int32_t row);

// What a list's wait brought.
struct ListInput {
    enum class Kind { LeftClick, RightClick, Key, Wheel, Moved };
    Kind kind = Kind::Key;
    int x = 0, y = 0;    // LeftClick, Moved: the pointer
    uint16_t key = 0;    // Key
    int notches = 0;     // Wheel
};

// Waits for a key, a click, a wheel notch or the pointer leaving (x, y).
ListInput waitListInput(int x, int y);

}  // namespace toolkit
