#include "lister/script_lister.h"

#include "lister/command_dialogs.h"
#include "lister/lister_state.h"
#include "lister/record_list.h"
#include "lister/table_changes.h"
#include "platform/bgi/graphics.h"
#include "render/drawing_state.h"
#include "render/redraw.h"
#include "render/render_state.h"
#include "scene/scene_table.h"
#include "scene/journal.h"
#include "toolkit/screen_objects.h"

namespace lister {

void runScriptLister() {
    toolkit::GraphicsScreen& screen = toolkit::screen();
    render::saveGraphicsState();
    bgi::setwritemode(bgi::COPY_PUT);  // the dialogs' lines are drawn, not mixed in
    screen.saveScreen();
    ListerState& state = listerState();
    state = {.listTop = 0};
    for (;;) {
        const int32_t chosen = chooseRecord(state.listTop);
        if (chosen < 0) break;
        scene::currentRecord() = chosen + 1;
        if (!scene::loadClearedRecord(chosen + 1)) {
            reportTableError();
            break;
        }
        editCommand();
        // Each dialog's change is a step of its own to undo.
        scene::journal::endStep();
        scene::journal::beginStep();
        if (state.closing) break;
    }
    screen.restoreScreen();
    render::restoreGraphicsState();
    bgi::setwritemode(render::renderState().writeMode);
    if (state.sceneChanged) render::redrawScene(0);
}

}  // namespace lister
