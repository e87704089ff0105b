/*
 * Turns a dragged rectangle or a clicked point into record numbers and passes them to the lister,
 * which saves and restores the screen around its own dialogs.
 */
#include "lister/region_commands.h"

#include <cstdint>
#include <vector>

#include "lister/script_lister.h"
#include "render/region_search.h"
#include "toolkit/message_box.h"
#include "toolkit/screen_objects.h"
#include "tools/mouse_fields.h"
#include "tools/pointer_tracking.h"

namespace lister {

void editRegion() {
    tools::Point first, last;
    if (!tools::takeRectangle(first, last)) return;
    toolkit::mouse().waitRelease();
    const std::vector<int32_t> found = render::recordsDrawingIn(first.x, first.y, last.x, last.y);
    // An empty span means every record to the list, as runScriptLister uses it, so an empty result
    // must not reach runListerOver.
    if (found.empty()) {
        toolkit::messageBox("No command drew inside this region.");
        return;
    }
    runListerOver(found);
}

void editFields() {
    toolkit::GraphicsScreen& screen = toolkit::screen();
    toolkit::Mouse& mouse = toolkit::mouse();
    const std::vector<tools::MouseField> fields = tools::sceneFields();
    if (tools::reportNoFields(fields)) return;
    screen.saveScreen();
    tools::outlineFields(fields);
    mouse.waitRelease();
    mouse.show();
    mouse.waitKeyOrClick();
    // The button and position are read before waitRelease; a key or right click leaves field at -1
    // and opens nothing.
    const bool clicked = mouse.buttons() == toolkit::kLeftButton;
    const tools::Point at{mouse.x(), mouse.y()};
    mouse.hide();
    screen.restoreScreen();
    mouse.waitRelease();
    const int field = clicked ? tools::fieldAt(fields, at) : -1;
    if (field >= 0) editOneRecord(fields[static_cast<size_t>(field)].record);
}

}  // namespace lister
