/*
 * Reads the pointer afresh on each zoom command and passes its position to the display's zoom
 * calls, so the view changes around where the mouse is now; the loupe is switched on without one.
 */
#include "app/view_commands.h"

#include "platform/host/zoom_view.h"
#include "toolkit/screen_objects.h"

namespace app {

namespace {

// The pointer as the mouse driver has it now.
void pointer(int& x, int& y) {
    toolkit::Mouse& mouse = toolkit::mouse();
    mouse.readStatus();
    x = mouse.x();
    y = mouse.y();
}

void changeFactor(int step) {
    int x = 0, y = 0;
    pointer(x, y);
    display::changeZoomFactor(step, x, y);
}

}  // namespace

void toggleZoomView() {
    int x = 0, y = 0;
    pointer(x, y);
    display::toggleZoom(x, y);
}

void zoomIn() { changeFactor(+1); }
void zoomOut() { changeFactor(-1); }
void showLoupe() { display::setLoupe(true); }

}  // namespace app
