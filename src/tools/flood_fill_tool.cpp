// The flood-fill tool: one click fills up to the border colour.
#include "platform/graphics.h"
#include "tools/pointer_tracking.h"
#include "tools/shape_record.h"
#include "tools/shape_tools.h"
#include "tools/tool_settings.h"
#include "toolkit/pointer_waits.h"
#include "toolkit/screen_objects.h"

namespace tools {

void floodFillTool() {
    toolkit::Mouse& mouse = toolkit::mouse();
    toolkit::GraphicsScreen& screen = toolkit::screen();
    screen.saveScreen();
    mouse.show();
    mouse.waitRelease();
    Point p;
    const int button = toolkit::waitClick(p.x, p.y, true);
    mouse.hide();
    // Without the readout panel, which would otherwise bound the fill.
    screen.restoreScreen();
    if (button == toolkit::kLeftButton) {
        bgi::floodfill(p.x, p.y, borderColor);
        storeShape(scene::CommandKind::Fill, {p.x, p.y, borderColor});
    }
    // A right button still held would open the menu in the main loop.
    mouse.waitRelease();
}

}  // namespace tools
