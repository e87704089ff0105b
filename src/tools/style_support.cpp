/*
 * Holds a blocking wait for a click on one of several rectangles, and a short notice that saves
 * the screen, shows its text for half a second and puts the screen back.
 */
#include "tools/style_support.h"

#include "platform/bgi/graphics.h"
#include "platform/host/host.h"
#include "toolkit/pointer_waits.h"
#include "toolkit/screen_objects.h"
#include "toolkit/small_panels.h"

namespace tools {

namespace {
constexpr unsigned kNoticeShownMs = 500;
constexpr int kNoticeRow = 20;
constexpr int kNoticeMargin = 3;
}  // namespace

int waitForChoice(std::span<const bgi::Rect> choices) {
    toolkit::Mouse& mouse = toolkit::mouse();
    mouse.show();
    int chosen = -1;
    for (;;) {
        int x = 0;
        int y = 0;
        if (toolkit::waitClick(x, y, false) == toolkit::kRightButton) break;
        // Stops at the first match, so where rectangles overlap the lower index wins.
        for (size_t i = 0; i < choices.size() && chosen < 0; ++i)
            if (toolkit::strictlyInside(choices[i], x, y)) chosen = static_cast<int>(i);
        if (chosen >= 0) break;
        // A click beside the buttons: let it end before waiting for the next one.
        mouse.waitRelease();
    }
    mouse.hide();
    return chosen;
}

void showNotice(int textCol, const std::string& text) {
    toolkit::Painter& p = toolkit::painter();
    const int length = static_cast<int>(text.size());
    toolkit::screen().saveScreen();
    // Leaves three columns on either side: ten characters from column 30 fill 30 to 39, and the
    // panel spans 27 to 42.
    p.cellPanel(kNoticeRow, textCol - kNoticeMargin, kNoticeRow, textCol + length + kNoticeMargin - 1,
                {.bevel = true, .frame = true});
    p.textAt(kNoticeRow, textCol, bgi::BLACK, text);
    host::delay(kNoticeShownMs);
    toolkit::screen().restoreScreen();
}

// Centres the text about column 41: ten characters start at column 36.
void showNotice(const std::string& text) { showNotice(41 - static_cast<int>(text.size()) / 2, text); }

}  // namespace tools
