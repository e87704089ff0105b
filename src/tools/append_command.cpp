#include "tools/append_command.h"

#include <cstdint>
#include <string>

#include "scene/command_record.h"
#include "render/redraw.h"
#include "scene/meganum.h"
#include "toolkit/message_box.h"
#include "toolkit/screen_objects.h"

namespace tools {

void appendCommand(scene::CommandKind kind, std::span<const int> values) {
    scene::CommandRecord& record = scene::current();
    record.fcode = std::string(scene::kindRow(kind).code);
    int field = 1;
    for (int value : values) record.parm[field++] = scene::encodeMega2(static_cast<int16_t>(value));
    storeNewCommand(kind);
}

bool storeNewCommand(scene::CommandKind kind) {
    if (scene::storeCommand(kind, scene::kAppend) > 0) return true;
    toolkit::messageBox("The command could not be stored: " + scene::lastTableError());
    // The screen shows what is stored, as F10 draws it, and so does the saved
    // screen a tool puts back.
    render::redrawScene(0);
    toolkit::screen().saveScreen();
    return false;
}

void appendCommand(scene::CommandKind kind, std::initializer_list<int> values) {
    appendCommand(kind, std::span<const int>(values.begin(), values.size()));
}

}  // namespace tools
