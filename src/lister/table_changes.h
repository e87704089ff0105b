// The lister's changes to the scene table: each either happens whole or leaves
// the table as it was and tells the user why, and the lister then ends.
#pragma once

#include <cstdint>

#include <string>

#include "scene/command_kinds.h"
#include "scene/scene_table.h"

namespace lister {

// Shows why a table operation failed (by default the last one) and makes the
// lister end (with a redraw, since the message box took the screen it saved).
void reportTableError(const std::string& reason = scene::lastTableError());

// Shifts the records between `from` and `to` so that record `from` stands just
// before record `to` (count + 1: at the end), and sets currentRecord to its new
// place; the caller then stores the record there.
bool moveRecord(int32_t from, int32_t to);
// Takes the move back: the record at currentRecord returns to `from`.
void undoMove(int32_t from);

// Deletes record currentRecord.
bool deleteCurrentRecord();

// Appends the current record as a new record of this kind; currentRecord is
// then the copy.
bool appendCopy(scene::CommandKind kind);

}  // namespace lister
