/*
 * Wraps the scene table's operations for the lister, keeping currentRecord on the record being
 * edited and turning a failure into a message that also ends the lister.
 */
#include "lister/table_changes.h"

#include <string>

#include "lister/lister_state.h"
#include "scene/scene_table.h"
#include "scene/store_command.h"
#include "toolkit/message_box.h"

namespace lister {

namespace {
constexpr size_t kMessageLength = 72;  // what fits in the message panel
}

void reportTableError(const std::string& reason) {
    std::string message = "The scene was not changed: " + reason;
    // The fixed opening takes 27 characters, which leaves 45 for the reason.
    if (message.size() > kMessageLength) message.resize(kMessageLength);
    toolkit::messageBox(message);
    ListerState& state = listerState();
    state.closing = true;
    state.sceneChanged = true;
}

bool moveRecord(int32_t from, int32_t to) {
    if (to == from) return true;
    if (!scene::moveRecord(from, to)) return false;
    // Taking record 2 out shifts the later ones down, so moving it before record 5 makes it record
    // 4.
    scene::currentRecord() = scene::placeAfterMove(from, to);
    return true;
}

void undoMove(int32_t from) {
    scene::moveRecordBack(scene::currentRecord(), from);
    scene::currentRecord() = from;
}

bool deleteCurrentRecord() { return scene::deleteRecord(scene::currentRecord()); }

bool appendCopy(scene::CommandKind kind) { return scene::storeCommand(kind, scene::kAppend) > 0; }

}  // namespace lister
