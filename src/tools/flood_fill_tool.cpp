// The flood-fill tool: one click fills up to the border colour.
#include "platform/graphics.h"
#include "tools/pointer_tracking.h"
#include "tools/shape_record.h"
#include "tools/shape_tools.h"
#include "tools/tool_settings.h"
#include "toolkit/screen_objects.h"

namespace tools {

void floodFillTool() {
    Point p;
    if (!takeFirstPoint(p)) return;
    toolkit::mouse().hide();
    // Without the readout panel, which would otherwise bound the fill.
    toolkit::screen().restoreScreen();
    bgi::floodfill(p.x, p.y, borderColor);
    storeShape(scene::CommandKind::Fill, {p.x, p.y, borderColor});
}

}  // namespace tools
