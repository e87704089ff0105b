#include "lister/script_lister.h"

#include <string>
#include <vector>

#include "lister/command_dialogs.h"
#include "lister/lister_state.h"
#include "lister/record_list.h"
#include "lister/table_changes.h"
#include "platform/bgi/graphics.h"
#include "render/drawing_state.h"
#include "render/redraw.h"
#include "render/render_state.h"
#include "scene/journal.h"
#include "scene/scene_table.h"
#include "scene/store_command.h"
#include "toolkit/screen_objects.h"

namespace lister {

namespace {

// The screen and the settings around a visit of the lister.
class ListerVisit {
public:
    ListerVisit() {
        render::saveGraphicsState();
        bgi::setwritemode(bgi::COPY_PUT);  // the dialogs' lines are drawn, not mixed in
        toolkit::screen().saveScreen();
        listerState() = {.listTop = 0};
    }
    ~ListerVisit() {
        toolkit::screen().restoreScreen();
        render::restoreGraphicsState();
        bgi::setwritemode(render::renderState().writeMode);
        if (listerState().sceneChanged) render::redrawScene(0);
    }
    ListerVisit(const ListerVisit&) = delete;
    ListerVisit& operator=(const ListerVisit&) = delete;
};

// Each dialog's change is a step of its own to undo.
void endStep() {
    scene::journal::endStep();
    scene::journal::beginStep();
}

// Opens the dialog of record n; false when the lister must end.
bool editRecord(int32_t n) {
    scene::currentRecord() = n;
    if (!scene::loadClearedRecord(n)) {
        reportTableError();
        return false;
    }
    editCommand();
    endStep();
    return !listerState().closing;
}

// A record of the kind with every parameter zero and no text, appended.
bool appendBlank(scene::CommandKind kind) {
    const scene::KindRow& row = scene::kindRow(kind);
    scene::clearRecord();
    scene::CommandRecord& record = scene::current();
    record.fcode = std::string(row.code);
    for (int i = 0; i < row.paramCount(); ++i) record.parm[i + 1] = std::string(static_cast<size_t>(row.width(i)), '0');
    if (!appendCopy(kind)) {
        reportTableError();
        return false;
    }
    return true;
}

// Insert: a kind chosen by its dialog title, its form filled in, and the new
// record put before the line then chosen (after the last one for the empty
// line below it or a right click). A form left without Ok inserts nothing.
bool insertCommand() {
    std::vector<std::string> titles;
    for (const scene::KindRow& row : scene::kindRows()) titles.emplace_back(dialogTitle(row.kind));
    const int32_t chosen = chooseLine(titles, "Insert which command?");
    if (chosen < 0) return true;
    const scene::CommandKind kind = scene::kindRows()[static_cast<size_t>(chosen)].kind;
    if (!appendBlank(kind)) return false;
    const int32_t appended = scene::currentRecord();
    ListerState& state = listerState();
    state.stored = false;
    editCommand();
    if (state.closing) return false;
    if (!state.stored) {
        // Cancelled (or deleted by the form): the blank record goes again, and
        // with it the step that would undo nothing.
        if (scene::recordCount() == appended && !deleteCurrentRecord()) {
            reportTableError();
            return false;
        }
        scene::journal::dropOpenChanges();
        return true;
    }
    if (scene::currentRecord() == appended) {
        const int32_t place = chooseRecord(state.listTop, EmptyLine::MeansEnd);
        if (place >= 0 && !moveRecord(appended, place + 1)) reportTableError();
    }
    state.sceneChanged = true;
    endStep();
    return !state.closing;
}

}  // namespace

void runScriptLister() {
    ListerVisit visit;
    ListerState& state = listerState();
    for (;;) {
        const ListPick pick = chooseListedRecord(state.listTop, {}, true);
        if (pick.what == ListPick::What::Closed) break;
        const bool goOn = pick.what == ListPick::What::Insert ? insertCommand() : editRecord(pick.record);
        if (!goOn) break;
    }
}

void runListerOver(std::span<const int32_t> records) {
    ListerVisit visit;
    ListerState& state = listerState();
    // A change may move or delete records, and the numbers found would be stale.
    while (!state.sceneChanged) {
        const ListPick pick = chooseListedRecord(state.listTop, records, false);
        if (pick.what != ListPick::What::Record || !editRecord(pick.record)) break;
    }
}

void editOneRecord(int32_t record) {
    ListerVisit visit;
    editRecord(record);
}

}  // namespace lister
