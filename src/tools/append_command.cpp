#include "tools/append_command.h"

#include <cstdint>
#include <string>

#include "render/executors.h"
#include "scene/meganum.h"
#include "scene/store_command.h"

namespace tools {

void appendCommand(scene::CommandKind kind, std::span<const int> values) {
    scene::CommandRecord& record = scene::current();
    record.fcode = std::string(scene::kindRow(kind).code);
    int field = 1;
    for (int value : values) record.parm[field++] = scene::encodeMega2(static_cast<int16_t>(value));
    scene::storeCommand(kind, scene::kAppend);
}

void appendCommand(scene::CommandKind kind, std::initializer_list<int> values) {
    appendCommand(kind, std::span<const int>(values.begin(), values.size()));
}

void appendAndDraw(scene::CommandKind kind, std::span<const int> values) {
    appendCommand(kind, values);
    render::executorFor(kind)(scene::current());
}

void appendAndDraw(scene::CommandKind kind, std::initializer_list<int> values) {
    appendAndDraw(kind, std::span<const int>(values.begin(), values.size()));
}

}  // namespace tools
