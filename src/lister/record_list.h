// The record list: one line per scene record (its description), scrolled with
// a bar, a record chosen with a click.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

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

// What the script lister's list gave back.
struct ListPick {
    enum class What { Closed, Record, Insert };
    What what = What::Closed;
    int32_t record = 0;  // Record: its number
};

// The list of the script lister: every record, or only the records numbered in
// `only` (in that order) when it is given, starting with line `start` on top.
// With `offerInsert` the list has an Insert button.
ListPick chooseListedRecord(int32_t start, std::span<const int32_t> only, bool offerInsert);

// The same list over lines of text, under a title of its own: the index of the
// chosen line, or -1 when the list was closed.
int32_t chooseLine(const std::vector<std::string>& lines, const std::string& title);

}  // namespace lister
