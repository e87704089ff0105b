// The human-readable description (`descrip`) of each kind of command, as the
// script lister shows it.
#pragma once

#include <string>
#include <string_view>

#include "scene/command_kinds.h"
#include "scene/command_record.h"

namespace scene {

constexpr size_t kDescriptionWidth = 50;

// The description of a record of this kind, at most 50 characters; for a kind
// outside 1..55 the record's descrip as it is.
std::string describeCommand(CommandKind kind, const CommandRecord& record);
// The same, into a string kept from record to record.
void describeCommandInto(std::string& description, CommandKind kind, const CommandRecord& record);
// The description of a command read into cells, into its descrip cell; for a
// kind outside 1..55 the cell stays as it is.
void describeCells(CommandCells& cells, CommandKind kind, std::string_view longText);

// "Black".."White" for 0..15; any other number as itself ("20").
std::string colorName(int number);
// "Default".."Bold" for 0..10; any other number as itself ("12").
std::string fontName(int number);

}  // namespace scene
