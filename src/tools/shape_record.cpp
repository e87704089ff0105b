/*
 * Fills the current command record with a shape's code and its values as MegaNums, then appends it
 * to the scene.
 */
#include "tools/shape_record.h"

#include <cstdint>
#include <string>

#include "scene/command_record.h"
#include "scene/meganum.h"

namespace tools {

void storeShape(scene::CommandKind kind, std::span<const int> values) {
    scene::CommandRecord& record = scene::current();
    record.fcode = std::string(scene::kindRow(kind).code);
    // Values go in from index 1: {5, 7} fills parm[1] and parm[2].
    int field = 1;
    for (int value : values) record.parm[field++] = scene::encodeMega2(static_cast<int16_t>(value));
    scene::storeCommand(kind, scene::kAppend);
}

void storeShape(scene::CommandKind kind, std::initializer_list<int> values) {
    storeShape(kind, std::span<const int>(values.begin(), values.size()));
}

}  // namespace tools
