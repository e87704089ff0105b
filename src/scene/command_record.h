// The one command held in memory, and the scene table that holds the scene.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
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

// The current record, `currentRecord` and the current memo number.
CommandRecord& current();
int32_t& currentRecord();
uint32_t& currentMemoNumber();

// Clear: every field blanks of its width, the long text empty.
void clearRecord();
// Load: the table's record n (from 1) into the current record (fields 0..17 at full
// width; the memo text when the record has one, else the long text is kept).
bool loadRecord(int32_t n);
// Record n (from 1) as a view; false when it cannot be read.
bool viewRecord(int32_t n, RecordView* view);
// Every record in order, as viewRecord gives it, for a reader that makes no
// other table call meanwhile: the table's checks are made once. False (logged)
// when the table cannot be read, and then no record is visited.
bool viewRecords(const std::function<void(const RecordView&)>& visit);
// clearRecord, then loadRecord, in one pass.
bool loadClearedRecord(int32_t n);
// Every record in order into the current record, as loadClearedRecord loads
// it, and then each(its number): for a reader that makes no other table call
// meanwhile. False (logged) when the table cannot be read, and then no record
// is loaded.
bool loadRecords(const std::function<void(int32_t)>& each);
// The descrip field of record n at its full width, nothing else read.
bool readDescription(int32_t n, std::string& descrip);

// The scene table files in the table folder (the current folder for the editor).
void setTableFolder(const std::string& folder);
const std::string& tableFolder();
// A table for one run that needs no files (a batch run's own): while on,
// createTable makes the table and its memos in memory only, open at once;
// closing it ends it. Switching closes the open table.
void setTableInMemory(bool on);
bool createTable();  // QUORVA.DBF with the 19 fields and an empty QUORVA.DBT
bool openTable();
void closeTable();
void deleteTable();  // missing files are skipped silently
bool tableOpen();
// Handles of the open table and memo file for the table library (-1 when closed).
int tableHandle();
int memoHandle();
int32_t recordCount();
bool markDeleted(int32_t n);
bool packTable();
// Removes record n and renumbers the rest; on failure the table is as it was.
bool deleteRecord(int32_t n);
// Puts record `from` just before record `to` (count + 1: at the end), in one step.
bool moveRecord(int32_t from, int32_t to);
// Where a record moved from `from` to just before `to` stands afterwards.
int32_t placeAfterMove(int32_t from, int32_t to);
// Takes such a move back: the record at `place` returns to `from`.
bool moveRecordBack(int32_t place, int32_t from);
// Why the last table operation failed.
const std::string& lastTableError();

// Around reading a whole file into the table: appended records and texts are
// collected and written in large pieces instead of one by one. endBulkStore
// writes out the rest; false when a write failed (logged), in which case the
// records not yet written are missing from the table.
void beginBulkStore();
bool endBulkStore();

// The files of the table in the table folder.
std::string tableFilePath();  // .../QUORVA.DBF
std::string memoFilePath();   // .../QUORVA.DBT

// Only one editor may keep its scene table in a folder. The lock is held on the
// table folder itself, so it lasts while QUORVA.DBF is deleted and made anew.
// lockTableFolder fails (with a one-line message) while another process holds it.
bool lockTableFolder(std::string* error);
void unlockTableFolder();
// The same lock on any folder (for a batch run that writes a table there): the
// locked descriptor, to be closed to let go; -1 with a one-line message while
// an editor holds the folder or it cannot be opened.
int lockFolder(const std::string& folder, std::string* error);

// The table library's error log (QUORVA.ERR) and start / stop.
void setErrorLog(const std::string& path);
void startTableLibrary(int maxFiles);
void stopTableLibrary();

// storeCommand (mode 0 append / 256 replace currentRecord). The kind picks the
// description. Returns 1 when the record was written, -1 when not (the reason is
// in the error log).
constexpr int kAppend = 0;
constexpr int kReplace = 256;
int storeCommand(CommandKind kind, int mode);
// storeCommand's append for a command read from a file: its cells (described
// here) and its text parameter. The current record is left as it was.
int appendCommandCells(CommandKind kind, CommandCells& cells, std::string_view longText);

}  // namespace scene
