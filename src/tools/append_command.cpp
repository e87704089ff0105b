#include "tools/append_command.h"

#include <cstdint>
#include <string>

#include "render/executors.h"
#include "render/scene_viewport.h"
#include "render/redraw.h"
#include "scene/meganum.h"
#include "scene/scene_table.h"
#include "scene/store_command.h"
#include "toolkit/message_box.h"
#include "toolkit/screen_objects.h"

namespace tools {

bool appendCommand(scene::CommandKind kind, std::span<const int> values) {
    scene::CommandRecord& record = scene::current();
    record.fcode = std::string(scene::kindRow(kind).code);
    int field = 1;
    for (int value : values) record.parm[field++] = scene::encodeMega2(static_cast<int16_t>(value));
    return storeNewCommand(kind);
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

bool appendCommand(scene::CommandKind kind, std::initializer_list<int> values) {
    return appendCommand(kind, std::span<const int>(values.begin(), values.size()));
}

void appendAndDraw(scene::CommandKind kind, std::span<const int> values) {
    // A command the table did not take is not drawn: the screen shows the scene.
    if (!appendCommand(kind, values)) return;
    // In the scene's viewport, as a redraw draws it; the tools' points are the scene's.
    const render::InSceneViewport inScene;
    render::executorFor(kind)(scene::current());
}

void appendAndDraw(scene::CommandKind kind, std::initializer_list<int> values) {
    appendAndDraw(kind, std::span<const int>(values.begin(), values.size()));
}

}  // namespace tools
