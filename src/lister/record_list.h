// The record list: one line per scene record (its description), scrolled with
// a bar, a record chosen with a click.
#pragma once

#include <cstdint>

namespace lister {

// What a click on the empty line right below the last record means.
enum class EmptyLine {
    Ignored,    // choosing a record to edit
    MeansEnd,   // choosing a place to move a record to: after the last one
};

// Opens the list with the record of index `start` (record number - 1) on its
// first line. Returns the chosen index (the record count for the line below
// the last record when that line means the end), or -1 when the list was
// closed or could not be built.
int32_t chooseRecord(int32_t start, EmptyLine emptyLine = EmptyLine::Ignored);

}  // namespace lister
