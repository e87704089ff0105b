// dBASE III tables (.DBF): a 32-byte header (version, date of last update,
// record count, header length, record length), 32-byte field descriptors, a
// 0x0D terminator, then fixed-length records each led by a deletion flag
// (' ' or '*'), and the 0x1A end-of-file mark. Record numbers count from 1.
//
// The header is brought up to date by every write, so the file on disk is a
// valid table at any moment, even if the program dies.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dbase::detail {
class OpenFile;
}

namespace dbase {

struct FieldSpec {
    std::string name;  // at most 10 characters
    char type;         // 'C' character, 'M' memo, 'N' numeric, 'D' date, 'L' logical
    int width;
    int decimals;
};

// writeRecord modes.
constexpr int kWriteAppend = 0;
constexpr int kWriteOverwrite = 256;

// Creates (or empties) a table with these fields. Version 0x83 when a memo
// field is present, else 0x03.
bool createTable(const std::string& path, const std::vector<FieldSpec>& fields);

// Handle of the open table, or -1.
int openTable(const std::string& path);
// A new empty table with these fields held in memory only, for a run that
// never needs the file: `name` stands for it in the error log. Handle or -1.
int createTableInMemory(const std::string& name, const std::vector<FieldSpec>& fields);
// The bytes of the table's file as it stands (of a table in memory too).
bool tableFileBytes(int handle, std::string* bytes);
bool closeTable(int handle);
// For a table that lives for one run only: its appended records wait in memory,
// however many, until it is closed or an operation writes inside the file;
// reads and the end of buffering do not write them.
bool deferAppends(int handle);
// Drops the appended records not yet in the file, from memory too (for a table
// about to be deleted).
bool discardAppends(int handle);

std::vector<FieldSpec> tableFields(int handle);

// The library's record buffer of the table: all blanks, not deleted.
bool clearRecord(int handle);
// Record n into the record buffer.
bool readRecord(int handle, uint32_t n);

// A field of the record buffer at its full width.
bool getField(int handle, int field, std::string* value);
// The memo number of a memo field (0 when it refers to no memo).
bool getMemoNumber(int handle, int field, uint32_t* number);
// Sets a field of the record buffer, cut or blank-padded to its width.
bool putField(int handle, int field, const std::string& value);
bool putMemoNumber(int handle, int field, uint32_t number);
// The whole record buffer, deletion flag included, and setting it from such
// bytes (a record taken earlier from the same table).
bool getRecordBuffer(int handle, std::string* bytes);
bool setRecordBuffer(int handle, const std::string& bytes);
// Fields first .. first + count - 1 set at once from `bytes` laid out as the
// record holds them, side by side at their full widths: false (logged) when
// the bytes are not as long as those fields.
bool putCells(int handle, int first, int count, std::string_view bytes);
// A new record after the last: blanks, `bytes` in fields first .. first +
// count - 1 as putCells takes them, and memo number `memo` in memo field
// `memoField` (none for 0). clearRecord, putCells, putMemoNumber and
// writeRecord's append in one call, for a reader that appends many; *n is the
// new record's number, and the record buffer holds the record.
bool appendCells(int handle, int first, int count, std::string_view bytes, int memoField, uint32_t memo, uint32_t* n);
// The stored records for a reader that only looks, without going through the
// record buffer: records where the table keeps them (valid until the table
// changes), the table's checks made once. For a reader that makes no other
// call on the table while it reads.
class StoredRecords {
public:
    // The table brought up to date; not ok() (logged) when it cannot be read or
    // the fields are not there.
    StoredRecords(int handle, int count, int memoField);
    bool ok() const { return table_ != nullptr; }
    uint32_t count() const;
    // Whether record n is there (logged when not).
    bool has(uint32_t n) const;
    // Record n's bytes (1..count()), where field i (0..count - 1 of the
    // constructor) stands in them and how wide it is, and the number in the
    // memo field of such bytes (0 when none, or none readable: logged).
    const char* record(uint32_t n) const;
    size_t fieldOffset(int i) const;
    size_t fieldWidth(int i) const;
    uint32_t memoNumber(const char* record) const;

private:
    detail::OpenFile* table_ = nullptr;
    int memoField_ = 0;
};
// Whether the record in the buffer is marked deleted.
bool bufferDeleted(int handle);

// Mode kWriteAppend appends the buffer and stores its number in *n;
// kWriteOverwrite replaces record *n.
bool writeRecord(int handle, uint32_t* n, int mode);

// Number of records (deleted ones included until a pack); -1 on a bad handle.
int64_t recordCount(int handle);
bool markDeleted(int handle, uint32_t n);
// Takes the deletion mark off record n again.
bool recallRecord(int handle, uint32_t n);
// Removes the deleted records; the rest keep their order and are renumbered.
bool pack(int handle);
// Puts record `from` just before record `to` (count + 1: after the last one);
// the records between shift by one place. One step: the table on disk is the
// old one or the new one, never a mix.
bool moveRecord(int handle, uint32_t from, uint32_t to);

}  // namespace dbase
