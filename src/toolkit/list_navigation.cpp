/*
 * Keeps a list's first shown line and its highlight consistent while keys, wheel or pointer change
 * them. Keys move the highlight and the top follows; the wheel moves the top and the highlight
 * follows. waitListInput() only reports what happened and leaves the view to its caller.
 */
#include "toolkit/list_navigation.h"

#include <algorithm>

#include "platform/host/key_codes.h"
#include "platform/host/keyboard.h"
#include "toolkit/screen_objects.h"

namespace toolkit {

namespace {

// 25 lines in 10 rows give 15; a list shorter than its window gives 0.
int32_t lastTop(const ListView& v) { return std::max<int32_t>(v.count - v.rows, 0); }

// The highlight to `line` (within the list), the top moved just enough to show it.
void moveHighlight(ListView& v, int32_t line) {
    v.highlight = std::clamp<int32_t>(line, 0, std::max<int32_t>(v.count - 1, 0));
    if (v.highlight < v.top) v.top = v.highlight;
    if (v.highlight >= v.top + v.rows) v.top = v.highlight - v.rows + 1;
    v.top = std::clamp<int32_t>(v.top, 0, lastTop(v));
}

}  // namespace

ListKey applyListKey(ListView& v, uint16_t key) {
    // One line less than the window, so a line of the old page stays in sight; at least 1, so a
    // one-row list still moves.
    const int32_t page = std::max<int32_t>(v.rows - 1, 1);
    switch (key) {
        case keys::kEscape: return ListKey::Close;
        case keys::kEnter: return v.count > 0 ? ListKey::Choose : ListKey::Ignored;
        case keys::kUp: moveHighlight(v, v.highlight - 1); break;
        case keys::kDown: moveHighlight(v, v.highlight + 1); break;
        case keys::kPageUp:
            // Moving the top first keeps the highlight in the same row of the window, except near
            // the ends.
            v.top = std::max<int32_t>(v.top - page, 0);
            moveHighlight(v, v.highlight - page);
            break;
        case keys::kPageDown:
            v.top = std::min(v.top + page, lastTop(v));
            moveHighlight(v, v.highlight + page);
            break;
        case keys::kHome: moveHighlight(v, 0); break;
        case keys::kEnd: moveHighlight(v, v.count - 1); break;
        default: return ListKey::Ignored;
    }
    return ListKey::Moved;
}

void scrollListTo(ListView& v, int32_t top) {
    // The top may pass lastTop(): the last line alone can be shown.
    v.top = std::clamp<int32_t>(top, 0, std::max<int32_t>(v.count - 1, 0));
    const int32_t lastShown = std::min(v.top + v.rows, v.count) - 1;
    // In an empty list lastShown is -1, and the inner max keeps the clamp bounds in order.
    v.highlight = std::clamp<int32_t>(v.highlight, v.top, std::max(lastShown, v.top));
}

bool scrollByWheel(ListView& v, int notches) {
    const int32_t top = v.top;
    // Down stops where the last line is shown (or where a click's page left it).
    const int32_t target = notches > 0 ? std::min(v.top + notches * kWheelLines, std::max(lastTop(v), v.top))
                                       : v.top + notches * kWheelLines;
    scrollListTo(v, target);
    return v.top != top;
}

bool highlightRow(ListView& v, int32_t row) {
    const int32_t line = v.top + row;
    if (row < 0 || row >= v.rows || line >= v.count || line == v.highlight) return false;
    v.highlight = line;
    return true;
}

ListInput waitListInput(int x, int y) {
    Mouse& m = mouse();
    for (;;) {
        if (bios::kbhit()) return {.kind = ListInput::Kind::Key, .key = static_cast<uint16_t>(bios::bioskey(0))};
        m.readStatus();
        // The button's state is tested, not a new press, so a button still held ends the next wait
        // at once too.
        if (m.buttons() == kLeftButton) return {.kind = ListInput::Kind::LeftClick, .x = m.x(), .y = m.y()};
        if (m.buttons() == kRightButton) return {.kind = ListInput::Kind::RightClick};
        if (m.wheel() != 0) return {.kind = ListInput::Kind::Wheel, .notches = m.wheel()};
        if (m.x() != x || m.y() != y) return {.kind = ListInput::Kind::Moved, .x = m.x(), .y = m.y()};
    }
}

}  // namespace toolkit
