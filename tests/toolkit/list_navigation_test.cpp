// The keys and the wheel in a list: where the highlight and the first line shown go.
#include <gtest/gtest.h>

#include <vector>

#include "platform/host/key_codes.h"
#include "toolkit/list_navigation.h"

namespace {

using toolkit::ListKey;
using toolkit::ListView;

// A ListView is written as count, rows, top, highlight. The last field is the answer to the final
// key; it defaults to Moved, which is also what a movement key answers when it is already at the
// edge.
struct KeyCase {
    const char* what;
    ListView before;
    std::vector<uint16_t> keys;
    int32_t top, highlight;
    ListKey last = ListKey::Moved;
};

// The highlight stays within the list and on the lines shown. With 30 lines and 10 rows the last
// page starts at 20. A page key moves by rows - 1 = 9, keeping one line in common: from top 18 and
// highlight 25 a page down would reach 27 and 34, which are cut to 20 and 29.
TEST(ListNavigation, KeysMoveTheHighlightAndKeepItShown) {
    const ListView fresh{.count = 30, .rows = 10};
    const KeyCase cases[] = {
        {"down", fresh, {keys::kDown, keys::kDown}, 0, 2},
        {"down past the last line shown scrolls one", {30, 10, 0, 9}, {keys::kDown}, 1, 10},
        {"up past the first line shown scrolls one", {30, 10, 5, 5}, {keys::kUp}, 4, 4},
        {"up at the top stays", fresh, {keys::kUp}, 0, 0},
        {"down at the end stays", {30, 10, 20, 29}, {keys::kDown}, 20, 29},
        {"a page down moves both by nine", {30, 10, 0, 3}, {keys::kPageDown}, 9, 12},
        {"a page down near the end stops at the last page", {30, 10, 18, 25}, {keys::kPageDown}, 20, 29},
        {"a page up", {30, 10, 15, 17}, {keys::kPageUp}, 6, 8},
        {"a page up near the top", {30, 10, 4, 6}, {keys::kPageUp}, 0, 0},
        {"end", fresh, {keys::kEnd}, 20, 29},
        {"home", {30, 10, 20, 25}, {keys::kHome}, 0, 0},
        {"a list shorter than a page", {.count = 4, .rows = 10}, {keys::kEnd, keys::kPageDown}, 0, 3},
        {"enter chooses", {30, 10, 3, 7}, {keys::kEnter}, 3, 7, ListKey::Choose},
        {"escape closes", fresh, {keys::kEscape}, 0, 0, ListKey::Close},
        {"enter in an empty list", {.count = 0, .rows = 10}, {keys::kEnter}, 0, 0, ListKey::Ignored},
        {"other keys do nothing", {30, 10, 3, 7}, {keys::kLetterL, keys::kF1}, 3, 7, ListKey::Ignored},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        ListView v = c.before;
        ListKey last = ListKey::Ignored;
        // The view carries over from key to key, but only the final key's answer is kept for the
        // check.
        for (uint16_t key : c.keys) last = toolkit::applyListKey(v, key);
        EXPECT_EQ(v.top, c.top);
        EXPECT_EQ(v.highlight, c.highlight);
        EXPECT_EQ(last, c.last);
    }
}

// Positive notches scroll down and negative ones up; moved is the expected return value.
struct WheelCase {
    const char* what;
    ListView before;
    int notches;
    int32_t top, highlight;
    bool moved = true;
};

TEST(ListNavigation, WheelScrollsThreeLinesANotchWithinTheList) {
    const WheelCase cases[] = {
        {"down: the highlight comes along onto the lines shown", {30, 10, 0, 0}, 2, 6, 6},
        {"down: a highlight still shown stays", {30, 10, 0, 8}, 1, 3, 8},
        {"up", {30, 10, 12, 20}, -1, 9, 18},
        {"down stops at the last page", {30, 10, 18, 18}, 5, 20, 20},
        {"up stops at the top", {30, 10, 2, 2}, -3, 0, 2},
        {"nothing to scroll", {30, 10, 0, 4}, -1, 0, 4, false},
        {"a short list does not scroll", {.count = 4, .rows = 10}, 1, 0, 0, false},
        // A click's page may leave the list past its last page; down stays there.
        {"down past the last page stays", {30, 10, 27, 27}, 1, 27, 27, false},
    };
    for (const WheelCase& c : cases) {
        SCOPED_TRACE(c.what);
        ListView v = c.before;
        EXPECT_EQ(toolkit::scrollByWheel(v, c.notches), c.moved);
        EXPECT_EQ(v.top, c.top);
        EXPECT_EQ(v.highlight, c.highlight);
    }
}

TEST(ListNavigation, PointerOverARowHighlightsItsLine) {
    ListView v{.count = 12, .rows = 10, .top = 5, .highlight = 5};
    EXPECT_TRUE(toolkit::highlightRow(v, 3));
    EXPECT_EQ(v.highlight, 8);
    EXPECT_FALSE(toolkit::highlightRow(v, 3));  // already there
    EXPECT_FALSE(toolkit::highlightRow(v, 7));  // line 12: past the list
    EXPECT_FALSE(toolkit::highlightRow(v, -1));
    // The refused rows left the highlight where it was.
    EXPECT_EQ(v.highlight, 8);
}

}  // namespace
