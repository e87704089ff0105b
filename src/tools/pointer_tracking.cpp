#include "tools/pointer_tracking.h"

#include "platform/graphics.h"
#include "platform/host.h"
#include "toolkit/pointer_waits.h"
#include "toolkit/screen_objects.h"

namespace tools {

namespace {
constexpr unsigned kRepaintPauseMs = 10;
}

int dragRectangle(int& x1, int& y1, int& x2, int& y2) {
    toolkit::Mouse& mouse = toolkit::mouse();
    toolkit::GraphicsScreen& screen = toolkit::screen();
    const int width = x2 - x1;
    const int height = y2 - y1;
    mouse.waitRelease();
    mouse.setPosition(x1, y1);
    int trackedX = x1;
    int trackedY = y1;
    int button = 0;
    for (;;) {
        toolkit::updateReadout(x1, y1);
        mouse.show();
        button = toolkit::waitMoveOrClick(trackedX, trackedY);
        if (button != 0) break;
        host::delay(kRepaintPauseMs);
        mouse.hide();
        screen.restoreScreen();
        x1 = trackedX;
        y1 = trackedY;
        x2 = x1 + width;
        y2 = y1 + height;
        bgi::rectangle(x1, y1, x2, y2);
    }
    mouse.hide();
    screen.restoreScreen();
    return button;
}

}  // namespace tools
