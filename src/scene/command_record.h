// The one command held in memory: the fields of a scene record and their
// widths, the record as strings, as the table holds it and as cells.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "scene/command_kinds.h"

namespace scene {

// Field numbers of the table, in schema order.
enum Field {
    kFcode = 0,
    kParm1 = 1,  // parm1..parm16 are kParm1 + (n - 1)
    kParm16 = 16,
    kDescrip = 17,
    kLparm = 18,
    kFieldCount = 19
};

// Width of each field: fcode, parm1..parm16, descrip, and the lparm memo number.
constexpr int kFieldWidths[kFieldCount] = {2, 8, 4, 2, 4, 2, 2, 2, 5, 2, 2, 2, 2, 2, 2, 6, 2, 50, 10};
// Width of each character field (fcode, parm1..parm16, descrip).
int fieldWidth(int field);
// Lower-case field name ("fcode", "parm1", ..., "descrip", "lparm").
const char* fieldName(int field);

constexpr int kLongTextCapacity = 5000;  // the lparm buffer, 4999 characters and a terminator

// Parameter text is RIPscrip text: MegaNum digits or characters, never converted.
// Texts are byte strings: they may hold any byte value, NUL included.
struct CommandRecord {
    std::string fcode;
    std::string parm[17];  // parm[1]..parm[16]; parm[0] unused
    std::string descrip;
    std::string longText;  // the lparm memo text, at most 4999 characters
};

// A stored record seen where the table keeps it, without copies: the character
// fields at their full width and the memo text (cut to 4999 characters; empty
// when the record has none or it cannot be read). Valid until the next table
// operation.
struct RecordView {
    // Where fcode, parm1..parm16 and descrip stand in a record of the table.
    struct CellPlaces {
        uint32_t offset[kLparm];
        uint32_t width[kLparm];
        bool schemaWidths = false;  // every width is the one kFieldWidths gives
    };
    const char* record = nullptr;  // the stored bytes
    const CellPlaces* places = nullptr;
    std::string_view longText;
    bool hasLongText = false;  // a memo text was read
    uint32_t memoNumber = 0;

    std::string_view cell(int field) const {
        return std::string_view(record + places->offset[field], places->width[field]);
    }
    std::string_view fcode() const { return cell(kFcode); }
    std::string_view parm(int n) const { return cell(kParm1 + n - 1); }  // n = 1..16
    std::string_view descrip() const { return cell(kDescrip); }
};

// Where each field starts when the fields stand side by side, as in a record.
constexpr std::array<size_t, kFieldCount + 1> kCellOffsets = [] {
    std::array<size_t, kFieldCount + 1> at{};
    for (int f = 0; f < kFieldCount; ++f) at[f + 1] = at[f] + static_cast<size_t>(kFieldWidths[f]);
    return at;
}();

// The character fields of a command as its table record lays them out: fcode,
// parm1..parm16 and descrip side by side at their full widths, blank-padded.
// A file is read into these, so a command goes to the table without strings.
class CommandCells {
public:
    static constexpr size_t offset(int field) { return kCellOffsets[static_cast<size_t>(field)]; }
    static constexpr size_t kBytes = kCellOffsets[kLparm];

    void clear();  // every cell blank
    char* cell(int field) { return bytes_ + offset(field); }
    std::string_view view(int field) const {
        return std::string_view(bytes_ + offset(field), static_cast<size_t>(kFieldWidths[field]));
    }
    // A cell set to a value, cut or blank-padded to its width.
    void set(int field, std::string_view value);
    std::string_view bytes() const { return std::string_view(bytes_, kBytes); }

private:
    char bytes_[kBytes];
};

// The cells as a stored record of them is seen, with `longText` as its memo
// text; valid while both are.
RecordView viewOf(const CommandCells& cells, std::string_view longText);

// The current record, `currentRecord` and the current memo number.
CommandRecord& current();
int32_t& currentRecord();
uint32_t& currentMemoNumber();

// Clear: every field blanks of its width, the long text empty.
void clearRecord();

}  // namespace scene
