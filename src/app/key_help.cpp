/*
 * Draws the full-screen table of command keys and waits until it is dismissed. The entries come
 * from the command key table, are sorted by group and name, and fill two columns from top to
 * bottom. The screen is saved before the drawing and put back after the wait, so the scene needs
 * no redraw.
 */
#include "app/key_help.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/command_keys.h"
#include "platform/bgi/graphics.h"
#include "toolkit/dialog_settings.h"
#include "toolkit/key_wait.h"
#include "toolkit/screen_objects.h"

namespace app {

namespace {

constexpr int kTitleY = 6;
constexpr int kFirstLineY = 22;
constexpr int kLinePitch = 8;
// At 8 pixels a character, a 29-character command starting at 8 + 78 = 86 ends at 318, just short
// of the second column.
constexpr int kColumnLeft[] = {8, 324};
constexpr int kCommandOffset = 78;  // past the longest key name, "Shift-F10"
constexpr char kTitle[] = "Keys  (F1 or a right click opens the menu)";
constexpr char kFooter[] = "A key or a click closes this table";
constexpr int kFooterY = 336;

// Plain keys first, then Ctrl, Alt, the function keys alone, with Shift and with Ctrl.
int group(std::string_view key) {
    if (key.starts_with("Shift-F")) return 4;
    // The length test keeps a plain "Ctrl-F" with the Ctrl letters; "Ctrl-F2" is longer and goes
    // on to group 5.
    if (key.starts_with("Ctrl-F") && key.size() > 6) return 5;
    if (key.starts_with("Ctrl-")) return 1;
    if (key.starts_with("Alt-")) return 2;
    if (key.size() > 1 && key[0] == 'F') return 3;
    return 0;
}

std::vector<const CommandKey*> sortedKeys() {
    std::vector<const CommandKey*> sorted;
    for (const CommandKey& k : commandKeyTable())
        if (k.run) sorted.push_back(&k);
    std::stable_sort(sorted.begin(), sorted.end(), [](const CommandKey* a, const CommandKey* b) {
        const std::string_view x(a->key), y(b->key);
        // F9 before F10: names of one group are ordered by length first.
        return std::make_tuple(group(x), x.size(), x) < std::make_tuple(group(y), y.size(), y);
    });
    return sorted;
}

void centred(int y, int colour, const char* text) {
    const int width = static_cast<int>(std::string_view(text).size()) * 8;
    toolkit::painter().textAtPixel((640 - width) / 2, y, colour, text);
}

void drawTable() {
    toolkit::Painter& p = toolkit::painter();
    p.panel(0, 0, 639, 349, {.bevel = true});
    centred(kTitleY, bgi::BLUE, kTitle);
    const std::vector<const CommandKey*> keys = sortedKeys();
    // Rounds up, so 73 keys give 37 and index 72 still falls in column 1; rounding down would give
    // 36 and a column 2 that does not exist.
    const size_t perColumn = (keys.size() + 1) / 2;
    for (size_t i = 0; i < keys.size(); ++i) {
        const int x = kColumnLeft[i / perColumn];
        const int y = kFirstLineY + static_cast<int>(i % perColumn) * kLinePitch;
        p.textAtPixel(x, y, bgi::BLUE, keys[i]->key);
        p.textAtPixel(x + kCommandOffset, y, bgi::BLACK, keys[i]->command);
    }
    centred(kFooterY, bgi::DARKGRAY, kFooter);
}

}  // namespace

void showKeyTable() {
    toolkit::GraphicsScreen& screen = toolkit::screen();
    screen.saveScreen();
    {
        // The block ends the lifetime of the dialog settings before the pointer is shown and the
        // wait begins.
        const toolkit::DialogSettings settings;
        drawTable();
    }
    toolkit::mouse().show();
    toolkit::waitKeyOrNewClick();
    toolkit::mouse().hide();
    screen.restoreScreen();
}

}  // namespace app
