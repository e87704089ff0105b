/*
 * Holds the one current command in a function-local static and hands out references to its parts,
 * so a change made through one of them is seen by every caller. It also fills CommandCells, the
 * flat form of a record, and shows such cells as a RecordView without copying them.
 */
#include "scene/command_record.h"

#include <algorithm>
#include <cstring>

#include "platform/dos/small_bytes.h"

namespace scene {

namespace {

const char* const kNames[kFieldCount] = {"fcode",  "parm1",  "parm2",  "parm3",  "parm4",  "parm5", "parm6",
                                         "parm7",  "parm8",  "parm9",  "parm10", "parm11", "parm12", "parm13",
                                         "parm14", "parm15", "parm16", "descrip", "lparm"};

// The current record and its memo number.
struct CurrentRecord {
    CommandRecord record;
    int32_t number = 0;
    uint32_t memoNumber = 0;
};

CurrentRecord& state() {
    static CurrentRecord s;
    return s;
}

// Blanks in place when the field already has its width, as it mostly has:
// this runs for every record read or stored.
void blankField(std::string& field, int width) {
    if (field.size() != static_cast<size_t>(width)) {
        field.assign(static_cast<size_t>(width), ' ');
        return;
    }
    small_bytes::fill(field.data(), ' ', field.size());
}

}  // namespace

int fieldWidth(int field) { return field >= 0 && field < kFieldCount ? kFieldWidths[field] : 0; }
const char* fieldName(int field) { return field >= 0 && field < kFieldCount ? kNames[field] : ""; }

CommandRecord& current() { return state().record; }
int32_t& currentRecord() { return state().number; }
uint32_t& currentMemoNumber() { return state().memoNumber; }

// Resets only the texts; the record number and the memo number keep their values.
void clearRecord() {
    CommandRecord& r = current();
    blankField(r.fcode, kFieldWidths[kFcode]);
    for (int n = 1; n <= 16; ++n) blankField(r.parm[n], kFieldWidths[kParm1 + n - 1]);
    blankField(r.descrip, kFieldWidths[kDescrip]);
    r.longText.clear();
}

RecordView viewOf(const CommandCells& cells, std::string_view longText) {
    // All cells share one layout, so the places are worked out once, and being static they outlive
    // the views that point to them. The loop stops before kLparm, which has no cell here.
    static const RecordView::CellPlaces places = [] {
        RecordView::CellPlaces p{};
        for (int f = 0; f < kLparm; ++f) {
            p.offset[f] = static_cast<uint32_t>(CommandCells::offset(f));
            p.width[f] = static_cast<uint32_t>(kFieldWidths[f]);
        }
        p.schemaWidths = true;
        return p;
    }();
    RecordView view;
    view.record = cells.bytes().data();
    view.places = &places;
    view.longText = longText;
    // An empty text is seen as a record without a memo.
    view.hasLongText = !longText.empty();
    return view;
}

void CommandCells::clear() { std::memset(bytes_, ' ', kBytes); }

void CommandCells::set(int field, std::string_view value) {
    // "L" in the two-character fcode cell becomes "L" and a blank; a longer value loses its tail.
    const size_t width = static_cast<size_t>(kFieldWidths[field]), used = std::min(value.size(), width);
    small_bytes::copy(cell(field), value.data(), used);
    small_bytes::fill(cell(field) + used, ' ', width - used);
}

}  // namespace scene
