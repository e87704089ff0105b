#include "tools/style_support.h"

#include "toolkit/pointer_waits.h"
#include "toolkit/screen_objects.h"
#include "toolkit/small_panels.h"

namespace tools {

int waitForChoice(std::span<const bgi::Rect> choices) {
    toolkit::Mouse& mouse = toolkit::mouse();
    mouse.show();
    int chosen = -1;
    for (;;) {
        int x = 0;
        int y = 0;
        if (toolkit::waitClick(x, y, false) == toolkit::kRightButton) break;
        for (size_t i = 0; i < choices.size() && chosen < 0; ++i)
            if (toolkit::strictlyInside(choices[i], x, y)) chosen = static_cast<int>(i);
        if (chosen >= 0) break;
        // A click beside the buttons: let it end before waiting for the next one.
        mouse.waitRelease();
    }
    mouse.hide();
    return chosen;
}

}  // namespace tools
