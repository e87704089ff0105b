// The pixel tool: one Pixel command per left click, all in the colour in force
// when the tool started, until a right click.
#include "platform/bgi/graphics.h"
#include "render/render_state.h"
#include "render/scene_viewport.h"
#include "toolkit/screen_objects.h"
#include "tools/append_command.h"
#include "tools/pointer_tracking.h"
#include "tools/shape_tools.h"

namespace tools {

void pixelTool() {
    // The colour a redraw gives a Pixel command, which is the BGI colour once a
    // Color command has run; before that the two differ, and the redraw decides.
    const int colour = render::renderState().drawColor;
    Point clicked;
    while (takeFirstPoint(clicked)) {
        toolkit::mouse().hide();
        // The readout panel goes with the saved screen; it is no part of the scene.
        toolkit::screen().restoreScreen();
        const Point p = scenePoint(clicked);
        {
            const render::InSceneViewport inScene;
            bgi::putpixel(p.x, p.y, colour);
        }
        appendCommand(scene::CommandKind::Pixel, {p.x, p.y});
    }
}

}  // namespace tools
