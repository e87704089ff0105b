// The flood-fill tool: one click fills up to the border colour.
#include "toolkit/screen_objects.h"
#include "tools/append_command.h"
#include "tools/pointer_tracking.h"
#include "tools/shape_tools.h"
#include "tools/tool_settings.h"

namespace tools {

void floodFillTool() {
    Point clicked;
    if (!takeFirstPoint(clicked)) return;
    toolkit::mouse().hide();
    // Without the readout panel, which would otherwise bound the fill.
    toolkit::screen().restoreScreen();
    const Point p = scenePoint(clicked);
    appendAndDraw(scene::CommandKind::Fill, {p.x, p.y, borderColour});
}

}  // namespace tools
