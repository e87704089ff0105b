// The pixel tool: one Pixel command per left click, until a right click, each
// drawn in the colour a redraw gives it.
#include "toolkit/screen_objects.h"
#include "tools/append_command.h"
#include "tools/pointer_tracking.h"
#include "tools/shape_tools.h"

namespace tools {

void pixelTool() {
    Point clicked;
    while (takeFirstPoint(clicked)) {
        toolkit::mouse().hide();
        // The readout panel goes with the saved screen; it is no part of the scene.
        toolkit::screen().restoreScreen();
        const Point p = scenePoint(clicked);
        appendAndDraw(scene::CommandKind::Pixel, {p.x, p.y});
    }
}

}  // namespace tools
