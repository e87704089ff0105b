/*
 * Serves dBASE III tables from records held in memory, with or without a file behind them. Each
 * open table has one record buffer: the field calls change or read only that, while readRecord and
 * writeRecord carry it from and to the numbered records. Calls that need the records go through
 * currentTable, which reloads them after a write by another handle. Appends enter memory first,
 * and flush later writes those past `written` to the file, followed by the header's count. Pack
 * and move assemble the complete new records and let replaceRecords swap them in.
 */
#include "platform/dbase/dbase_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/dbase/dbase_library.h"
#include "platform/dbase/packed_records.h"
#include "platform/dbase/record_store.h"
#include "platform/dos/safe_write.h"
#include "platform/dos/small_bytes.h"
#include "platform/dbase/table_error_log.h"

namespace dbase {

namespace {

using detail::readAt;
using detail::systemReason;
using detail::writeAt;

constexpr size_t kHeaderSize = 32;
constexpr size_t kDescriptorSize = 32;
constexpr unsigned char kFieldTerminator = 0x0D;
constexpr unsigned char kEndOfFile = 0x1A;
constexpr unsigned char kVersionWithMemo = 0x83;
constexpr unsigned char kVersionPlain = 0x03;
// The header keeps the record length in two bytes, so no longer record can be described.
constexpr size_t kMaxRecordLength = 65535;

void putLe16(unsigned char* p, uint32_t v) {
    p[0] = v & 0xFF;
    p[1] = (v >> 8) & 0xFF;
}
// putLe16 masks its argument, so the low half can be passed uncut: 0x01020304 becomes 04 03 02 01.
void putLe32(unsigned char* p, uint32_t v) {
    putLe16(p, v);
    putLe16(p + 2, v >> 16);
}
uint32_t le16(const unsigned char* p) { return p[0] | (p[1] << 8); }
uint32_t le32(const unsigned char* p) { return le16(p) | (le16(p + 2) << 16); }

// Header bytes 1..7: date of last update (YY since 1900, MM, DD) and record count.
void fillDateAndCount(unsigned char* p, uint32_t count) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year already counts from 1900, so 2024 is stored as 124; tm_mon counts from 0, hence the
    // 1 added below.
    p[0] = static_cast<unsigned char>(local.tm_year % 256);
    p[1] = static_cast<unsigned char>(local.tm_mon + 1);
    p[2] = static_cast<unsigned char>(local.tm_mday);
    putLe32(p + 3, count);
}

struct Field {
    FieldSpec spec;
    size_t offset;  // within the record, after the deletion flag
    bool rightAligned;  // numbers stand right-aligned
};

// The alignment is settled here, before the spec is moved away, so that writeCell need not look at
// the type for each cell.
Field fieldAt(FieldSpec spec, size_t offset) {
    const bool rightAligned = spec.type == 'N' || spec.type == 'F' || spec.type == 'M';
    return Field{std::move(spec), offset, rightAligned};
}

// One open table. `written` never exceeds `count`; the two differ only while appends wait, and
// `records` holds all `count` of them. `buffer` is recordLength bytes long once the layout is
// known, which the copies to and from `records` rely on. A table with a file keeps its
// PlainRecords for life, because fileRecords casts to that type without a check.
class Table : public detail::OpenFile {
public:
    Table(int fd, std::string path)
        : OpenFile(Kind::Table, fd, std::move(path)), records(std::make_unique<detail::PlainRecords>()) {}

    std::vector<Field> fields;
    size_t headerLength = 0;
    size_t recordLength = 0;
    uint32_t count = 0;    // records, appends not yet written included
    uint32_t written = 0;  // records in the file
    // The current record, deletion flag in byte 0. Changes to it reach `records` only through an
    // append or an overwrite.
    std::string buffer;
    // Records 1 .. count as they are in the file (appends not yet written
    // included): reads are served from here, writes go to both.
    std::unique_ptr<detail::RecordStore> records;
    // Those of a table with a file.
    detail::PlainRecords& fileRecords() { return static_cast<detail::PlainRecords&>(*records); }
    // A table in memory only holds its records as they stand until they
    // take kPackFrom bytes, then packed: packing costs more than it saves on
    // a small scene, and nothing writes such records out as runs.
    static constexpr size_t kPackFrom = 8 << 20;
    bool packed = false;
    // Called after each append, and acts once. With records of 100 bytes the limit of 8388608
    // bytes is reached at record 83887. The old store is destroyed here, so a pointer taken from
    // it before the append must not be used afterwards.
    void packWhenLarge() {
        if (packed || !inMemory() || static_cast<size_t>(count) * recordLength < kPackFrom) return;
        auto packedRecords = std::make_unique<detail::PackedRecords>();
        packedRecords->reset(recordLength);
        for (uint32_t n = 1; n <= count; ++n) packedRecords->append(records->at(n));
        records = std::move(packedRecords);
        packed = true;
    }
    bool reloadNeeded = false;  // after a failed write: the file may differ from memory

    // Records are numbered from 1. With a header of 97 bytes and records of 20, record 3 starts at
    // 97 + 2 * 20 = 137.
    off_t recordOffset(uint32_t n) const {
        return static_cast<off_t>(headerLength + static_cast<size_t>(n - 1) * recordLength);
    }
    // The same place within a string of records without a header. For count + 1 it gives the end
    // of that string, which moveRecord uses to insert behind the last record.
    size_t recordAt(uint32_t n) const { return static_cast<size_t>(n - 1) * recordLength; }
    void clearBuffer() {
        if (buffer.size() != recordLength) buffer.resize(recordLength);
        // The blank in byte 0 also means "not deleted".
        std::memset(buffer.data(), ' ', recordLength);
    }
    // Touches bytes 1 to 7 only; the version byte and the field layout stay as they are in the
    // file.
    bool writeDateAndCount(uint32_t newCount) {
        unsigned char p[7];
        fillDateAndCount(p, newCount);
        return writeAt(fd(), p, sizeof p, 1);
    }
    size_t unwrittenBytes() const { return static_cast<size_t>(count - written) * recordLength; }

    // Writes the records after the last one in the file, from memory, with the
    // end mark, then the count: a crash in between leaves a valid table
    // without them. A failed write drops them from memory too.
    bool flush() override {
        if (written == count) return true;
        // With no file to write, catching up is only a matter of the numbers; after this
        // discardAppends has nothing left to drop.
        if (inMemory()) {
            written = count;
            return true;
        }
        // This is where the old end mark stands. The first new record overwrites it, and a new
        // mark follows the last one.
        const off_t at = recordOffset(written + 1);
        static const char kEndMark = static_cast<char>(kEndOfFile);
        std::vector<iovec> parts;
        fileRecords().collectRuns(written + 1, count, &parts);
        parts.push_back({const_cast<char*>(&kEndMark), 1});
        const bool ok = detail::writeAllAt(fd(), parts, at) && writeDateAndCount(count);
        // Counted after a failure too: some bytes may have arrived, and other handles must then
        // look at the file again.
        noteOwnWrite();
        if (ok) {
            written = count;
            return true;
        }
        // Logged before the clean-up, whose own system calls could replace errno.
        logError("write record", path(), "appending: " + systemReason());
        // Drop whatever part of the records reached the file.
        if (ftruncate(fd(), at) == 0) {
            unsigned char end = kEndOfFile;
            writeAt(fd(), &end, 1, at);
        }
        // Both must shrink together, or records past the end of the store would still pass
        // validRecord. The record numbers already given out for the dropped appends are free
        // again.
        count = written;
        records->truncate(written);
        return false;
    }
    // Before a read: the file catches up, unless appends wait for the close.
    bool flushBeforeRead() { return appendsDeferred || flush(); }

    // Has to happen in this destructor: the base class closes the descriptor and can no longer
    // reach this flush. It also writes appends deferred until the close, unless discardAppends
    // dropped them before.
    ~Table() override { flush(); }
};

// Buffered appends are written once this much waits: with records of 128 bytes, at every 2048th
// append.
constexpr size_t kBufferedBytes = 256 * 1024;

[[gnu::noinline, gnu::cold]] Table* notATable(int handle, const detail::OpenFile* file, const char* operation) {
    logError(operation, file->path(), "handle " + std::to_string(handle) + " is not a table");
    return nullptr;
}

// The errors apart, so that the lookup itself stays a few compares: it runs
// several times for every record.
Table* findTable(int handle, const char* operation) {
    detail::OpenFile* file = detail::findOpenFile(handle, operation);
    if (!file) return nullptr;
    // The kind given to the constructor stands in for a type check at run time, so a memo file's
    // handle is turned away here and never cast.
    if (file->kind() == detail::OpenFile::Kind::Table) return static_cast<Table*>(file);
    return notATable(handle, file, operation);
}

// Apart from validField so the check itself stays a compare: it runs for every
// field of every record.
[[gnu::noinline, gnu::cold]] bool noSuchField(Table* table, int field, const char* operation) {
    logError(operation, table->path(), "no field number " + std::to_string(field));
    return false;
}

bool validField(Table* table, int field, const char* operation) {
    // Fields count from 0, unlike records, which count from 1. The sign is tested before the cast,
    // which would turn -1 into a huge index.
    if (field >= 0 && static_cast<size_t>(field) < table->fields.size()) return true;
    return noSuchField(table, field, operation);
}

bool validRecord(Table* table, uint32_t n, const char* operation) {
    // Compares with `count`, not `written`, so appends still waiting are valid records.
    if (n >= 1 && n <= table->count) return true;
    logError(operation, table->path(),
             "no record " + std::to_string(n) + " (the table has " + std::to_string(table->count) + ")");
    return false;
}

std::string headerBytes(const std::vector<FieldSpec>& fields, size_t recordLength) {
    bool hasMemo = false;
    for (const FieldSpec& f : fields) hasMemo |= (f.type == 'M');
    // Two fields give 32 + 2 * 32 + 1 = 97 bytes, the last one being the terminator.
    size_t headerLength = kHeaderSize + kDescriptorSize * fields.size() + 1;
    std::string header(headerLength, '\0');
    auto* h = reinterpret_cast<unsigned char*>(header.data());
    h[0] = hasMemo ? kVersionWithMemo : kVersionPlain;
    // The count starts at 0, right for a new file; tableFileBytes puts the real one over it.
    fillDateAndCount(h + 1, 0);
    putLe16(h + 8, static_cast<uint32_t>(headerLength));
    putLe16(h + 10, static_cast<uint32_t>(recordLength));
    for (size_t i = 0; i < fields.size(); ++i) {
        unsigned char* d = h + kHeaderSize + i * kDescriptorSize;
        // The name has the 11 bytes before the type. The header was filled with zeros, so a
        // shorter name needs no end of its own.
        std::memcpy(d, fields[i].name.data(), fields[i].name.size());
        d[11] = static_cast<unsigned char>(fields[i].type);
        d[16] = static_cast<unsigned char>(fields[i].width);
        d[17] = static_cast<unsigned char>(fields[i].decimals);
    }
    h[headerLength - 1] = kFieldTerminator;
    return header;
}

// Reads and checks the whole header; the table takes the layout in only when
// all of it holds together, so a refused table is left as it was made.
bool readLayout(Table* table, std::string* reason) {
    unsigned char h[kHeaderSize];
    if (!readAt(table->fd(), h, sizeof h, 0)) {
        *reason = "cannot read the header: " + systemReason();
        return false;
    }
    // Only the low three bits are compared, which lets both 0x03 and 0x83, the version with a memo
    // file, pass.
    if ((h[0] & 0x07) != kVersionPlain) {
        *reason = "not a dBASE III table (version byte " + std::to_string(h[0]) + ")";
        return false;
    }
    const size_t headerLength = le16(h + 8);
    const size_t recordLength = le16(h + 10);
    // The least is 65 bytes: the fixed part, one descriptor and the terminator. This also keeps
    // the subtraction for the descriptors from going below zero.
    if (headerLength < kHeaderSize + kDescriptorSize + 1) {
        *reason = "the header length " + std::to_string(headerLength) + " is too short";
        return false;
    }
    // A record needs its deletion flag and at least one byte of data. loadRecords divides by this
    // length, so zero must not get through.
    if (recordLength < 2) {
        *reason = "the record length " + std::to_string(recordLength) + " is too short";
        return false;
    }
    std::string descriptors(headerLength - kHeaderSize, '\0');
    if (!readAt(table->fd(), descriptors.data(), descriptors.size(), kHeaderSize)) {
        *reason = "cannot read the field descriptors: " + systemReason();
        return false;
    }
    std::vector<Field> fields;
    // Byte 0 of a record is the deletion flag, so fields of widths 8 and 11 start at 1 and 9.
    size_t offset = 1;
    // Takes whole descriptors only and stops at the terminator, so a header may be longer than its
    // fields need. Without a terminator the header length ends the list.
    for (size_t at = 0; at + kDescriptorSize <= descriptors.size(); at += kDescriptorSize) {
        const auto* d = reinterpret_cast<const unsigned char*>(descriptors.data() + at);
        if (d[0] == kFieldTerminator) break;
        // A name that fills all 11 bytes has no zero behind it, hence the bounded length.
        FieldSpec spec{std::string(reinterpret_cast<const char*>(d), strnlen(reinterpret_cast<const char*>(d), 11)),
                       static_cast<char>(d[11]), d[16], d[17]};
        fields.push_back(fieldAt(std::move(spec), offset));
        offset += static_cast<size_t>(d[16]);
    }
    if (fields.empty()) {
        *reason = "the header describes no field";
        return false;
    }
    // After the last field `offset` is the sum of the widths plus the flag: 1 + 8 + 11 must equal
    // a record length of 20. Cells are copied without further checks, so this is what keeps each
    // field inside the record buffer.
    if (offset != recordLength) {
        *reason = "the field widths add up to " + std::to_string(offset) + " bytes, not the record length " +
                  std::to_string(recordLength);
        return false;
    }
    table->fields = std::move(fields);
    table->headerLength = headerLength;
    table->recordLength = recordLength;
    // Needs the new recordLength, which gives the buffer its size.
    table->clearBuffer();
    table->records->reset(recordLength);
    return true;
}

// Reads the record count and every record into memory. A file cut short (a
// copy interrupted elsewhere) holds fewer records than its header says; only
// the complete ones count.
bool loadRecords(Table* table, std::string* reason) {
    unsigned char h[kHeaderSize];
    if (!readAt(table->fd(), h, sizeof h, 0)) {
        *reason = "cannot read the header: " + systemReason();
        return false;
    }
    uint32_t count = le32(h + 4);
    struct stat st {};
    if (fstat(table->fd(), &st) == 0) {
        off_t data = st.st_size - static_cast<off_t>(table->headerLength);
        // The end mark vanishes in the division, as a record has at least two bytes. A file of 158
        // bytes with a header of 97 and records of 20 has 61 bytes of data, thus 3 records, even
        // if the header says 5.
        uint32_t present = data > 0 ? static_cast<uint32_t>(data / static_cast<off_t>(table->recordLength)) : 0;
        if (present < count) count = present;
    }
    // If fstat failed, the header's count stands and this read has to find every record.
    if (!table->fileRecords().read(table->fd(), table->recordOffset(1), count)) {
        *reason = "cannot read the records: " + systemReason();
        return false;
    }
    // Everything in memory now comes from the file, so no append is waiting.
    table->count = table->written = count;
    table->reloadNeeded = false;
    table->noteLoaded();
    return true;
}

// Brings the records in memory up to date when another handle wrote the file.
bool ensureCurrent(Table* table, const char* operation) {
    // A table in memory always returns here: its change count is its own and nothing raises it,
    // and reloadNeeded is set only after a failed write to a file.
    if (!table->changedElsewhere() && !table->reloadNeeded) return true;
    std::string reason;
    if (table->flush() && loadRecords(table, &reason)) return true;
    // An empty reason means that flush failed, which has already logged its own line.
    if (!reason.empty()) logError(operation, table->path(), reason);
    return false;
}

// The table behind a handle, its records in memory up to date.
Table* currentTable(int handle, const char* operation) {
    Table* table = findTable(handle, operation);
    return table && ensureCurrent(table, operation) ? table : nullptr;
}

}  // namespace

namespace {

// The record length of a table of these fields; 0 (logged) when they make no table.
size_t recordLengthOf(const std::string& path, const std::vector<FieldSpec>& fields, const char* op) {
    // Starts at 1 for the deletion flag.
    size_t recordLength = 1;
    for (const FieldSpec& f : fields) {
        // Ten characters leave a zero at the end of the 11 name bytes, and 255 is the most that
        // the one width byte can say.
        if (f.name.empty() || f.name.size() > 10 || f.width < 1 || f.width > 255) {
            logError(op, path, "bad field descriptor \"" + f.name + "\"");
            return 0;
        }
        recordLength += static_cast<size_t>(f.width);
    }
    if (fields.empty() || recordLength > kMaxRecordLength) {
        logError(op, path, "bad field list");
        return 0;
    }
    return recordLength;
}

}  // namespace

bool createTable(const std::string& path, const std::vector<FieldSpec>& fields) {
    const char* op = "create table";
    const size_t recordLength = recordLengthOf(path, fields, op);
    // Checked before the open, which empties an existing file: a bad field list leaves that file
    // as it was.
    if (recordLength == 0) return false;
    std::string bytes = headerBytes(fields, recordLength);
    bytes.push_back(static_cast<char>(kEndOfFile));
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        logError(op, path, systemReason());
        return false;
    }
    bool ok = writeAt(fd, bytes.data(), bytes.size(), 0);
    if (!ok) logError(op, path, systemReason());
    // Counted even when the write failed, since the open has already emptied the file under any
    // handle still reading it from memory.
    detail::noteFileChanged(fd);
    ::close(fd);
    return ok;
}

int openTable(const std::string& path) {
    const char* op = "open table";
    int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        logError(op, path, systemReason());
        return -1;
    }
    // The table owns the descriptor from here on, so each early return below closes it. Nothing is
    // written then, as both record numbers are still 0.
    auto table = std::make_unique<Table>(fd, path);
    std::string reason;
    // The layout comes first: loadRecords needs the header and record lengths to find and count
    // the records.
    if (!readLayout(table.get(), &reason) || !loadRecords(table.get(), &reason)) {
        logError(op, path, reason);
        return -1;
    }
    return detail::addOpenFile(std::move(table), op);
}

int createTableInMemory(const std::string& name, const std::vector<FieldSpec>& fields) {
    const char* op = "create table";
    const size_t recordLength = recordLengthOf(name, fields, op);
    if (recordLength == 0) return -1;
    auto table = std::make_unique<Table>(-1, name);
    size_t offset = 1;
    for (const FieldSpec& f : fields) {
        table->fields.push_back(fieldAt(f, offset));
        offset += static_cast<size_t>(f.width);
    }
    // No header exists, but this is the length it would have; appendBuffer includes it when it
    // checks the size of the table.
    table->headerLength = kHeaderSize + kDescriptorSize * fields.size() + 1;
    table->recordLength = recordLength;
    table->clearBuffer();
    table->records->reset(recordLength);
    return detail::addOpenFile(std::move(table), op);
}

bool tableFileBytes(int handle, std::string* bytes) {
    Table* table = currentTable(handle, "table file");
    // For a table with deferred appends nothing is written here; the bytes come from memory and
    // include those appends all the same.
    if (!table || !table->flushBeforeRead()) return false;
    *bytes = headerBytes(tableFields(handle), table->recordLength);
    // headerBytes left a count of 0. The 1 skips the version byte.
    fillDateAndCount(reinterpret_cast<unsigned char*>(bytes->data()) + 1, table->count);
    bytes->reserve(bytes->size() + static_cast<size_t>(table->count) * table->recordLength + 1);
    for (uint32_t n = 1; n <= table->count; ++n) bytes->append(table->records->at(n), table->recordLength);
    bytes->push_back(static_cast<char>(kEndOfFile));
    return true;
}

// From now on neither an append nor a read writes waiting records out. An explicit flush, an
// overwrite, a change of a deletion flag, pack and moveRecord still do, because they need the
// records in the file. Nothing here turns this off again.
bool deferAppends(int handle) {
    Table* table = findTable(handle, "defer appends");
    if (!table) return false;
    table->appendsDeferred = true;
    return true;
}

// Drops the records past `written`, so a close right after this has nothing to write. Those that a
// flush already brought to the file stay.
bool discardAppends(int handle) {
    Table* table = findTable(handle, "discard appends");
    if (!table) return false;
    table->count = table->written;
    table->records->truncate(table->written);
    return true;
}

bool closeTable(int handle) {
    // Tests the kind first, since removeOpenFile would close a memo file just as well. After that
    // the handle is gone even when the result is false because the last appends could not be
    // written.
    if (!findTable(handle, "close table")) return false;
    return detail::removeOpenFile(handle, "close table");
}

std::vector<FieldSpec> tableFields(int handle) {
    std::vector<FieldSpec> specs;
    if (Table* table = findTable(handle, "field list"))
        for (const Field& f : table->fields) specs.push_back(f.spec);
    return specs;
}

bool clearRecord(int handle) {
    Table* table = findTable(handle, "clear record");
    if (!table) return false;
    table->clearBuffer();
    return true;
}

bool readRecord(int handle, uint32_t n) {
    const char* op = "read record";
    Table* table = currentTable(handle, op);
    // A failed flush drops the waiting appends, and record n may have been one of them, so the
    // read stops there.
    if (!table || !validRecord(table, n, op) || !table->flushBeforeRead()) return false;
    std::memcpy(table->buffer.data(), table->records->at(n), table->recordLength);
    return true;
}

namespace {

void readCell(const Table& table, int field, std::string* value) {
    const Field& f = table.fields[field];
    const size_t width = static_cast<size_t>(f.spec.width);
    // The value always has the field's full width, blanks included: 42 in a numeric field of width
    // 5 comes back with three blanks before it.
    value->resize(width);
    small_bytes::copy(value->data(), table.buffer.data() + f.offset, width);
}

void writeCell(Table& table, int field, const std::string& value) {
    const Field& f = table.fields[field];
    const size_t width = static_cast<size_t>(f.spec.width);
    // A value longer than the field gives only its first `width` bytes. A shorter one is padded:
    // "42" in width 5 gets three blanks, in front for a right-aligned field and behind for the
    // others.
    const size_t used = std::min(value.size(), width);
    char* cell = table.buffer.data() + f.offset;
    const size_t blanks = width - used;
    if (f.rightAligned) {
        small_bytes::fill(cell, ' ', blanks);
        small_bytes::copy(cell + blanks, value.data(), used);
    } else {
        small_bytes::copy(cell, value.data(), used);
        small_bytes::fill(cell + used, ' ', blanks);
    }
}

}  // namespace

bool getField(int handle, int field, std::string* value) {
    const char* op = "get field";
    Table* table = findTable(handle, op);
    if (!table || !validField(table, field, op)) return false;
    readCell(*table, field, value);
    return true;
}

bool getRecordBuffer(int handle, std::string* bytes) {
    Table* table = findTable(handle, "get record buffer");
    if (!table) return false;
    *bytes = table->buffer;
    return true;
}

bool setRecordBuffer(int handle, const std::string& bytes) {
    const char* op = "set record buffer";
    Table* table = findTable(handle, op);
    if (!table) return false;
    // Later copies take recordLength bytes from the buffer without asking its size, so no other
    // length may get in. Byte 0 of the new bytes sets the deletion flag.
    if (bytes.size() != table->recordLength) {
        logError(op, table->path(), "a record of " + std::to_string(bytes.size()) + " bytes, not " +
                                        std::to_string(table->recordLength));
        return false;
    }
    table->buffer = bytes;
    return true;
}

namespace {
// Eight bytes at a time: this runs for the memo cell of every record read.
bool allBlank(std::string_view cell) {
    constexpr uint64_t kBlanks = 0x2020202020202020u;
    size_t at = 0;
    for (; at + 8 <= cell.size(); at += 8) {
        uint64_t word;
        // Copied because a cell may start at any address. All eight bytes of the pattern are
        // equal, so the byte order does not matter. A cell of width 10 takes one such step and two
        // single bytes.
        std::memcpy(&word, cell.data() + at, 8);
        if (word != kBlanks) return false;
    }
    for (; at < cell.size(); ++at)
        if (cell[at] != ' ') return false;
    return true;
}

// The number a memo cell holds: digits, blanks around them, 0 for none.
bool memoNumberIn(const Table& table, std::string_view cell, uint32_t* number, const char* operation) {
    if (allBlank(cell)) {  // most records have no memo
        *number = 0;
        return true;
    }
    uint64_t value = 0;
    // Blanks and zero bytes are skipped, so six blanks and "1234" give 1234, and a cell of zero
    // bytes gives 0, no memo. Anything else refuses the cell.
    for (char c : cell) {
        if (c >= '0' && c <= '9') value = value * 10 + static_cast<uint64_t>(c - '0');
        else if (c != ' ' && c != '\0') {
            logError(operation, table.path(), "memo field holds \"" + std::string(cell) + "\"");
            return false;
        }
    }
    // Ten digits reach 9999999999, beyond the 32 bits of a memo number, so the value is gathered
    // in 64 bits and compared before it is narrowed.
    if (value > UINT32_MAX) {
        logError(operation, table.path(), "memo number " + std::string(cell) + " is too large");
        return false;
    }
    *number = static_cast<uint32_t>(value);
    return true;
}
}  // namespace

bool getMemoNumber(int handle, int field, uint32_t* number) {
    const char* op = "get memo number";
    Table* table = findTable(handle, op);
    if (!table || !validField(table, field, op)) return false;
    // Read in place: this runs for every record loaded.
    const Field& f = table->fields[field];
    return memoNumberIn(*table, std::string_view(table->buffer.data() + f.offset, static_cast<size_t>(f.spec.width)),
                        number, op);
}

StoredRecords::StoredRecords(int handle, int count, int memoField) {
    const char* op = "read record";
    Table* table = currentTable(handle, op);
    if (!table || !table->flushBeforeRead()) return;
    if (count < 0 || static_cast<size_t>(count) > table->fields.size()) {
        // `count` says how many fields, from 0 on, the caller wants, so the last of them is named:
        // asking for 6 fields of a table with 5 logs field number 5.
        noSuchField(table, count - 1, op);
        return;
    }
    if (memoField < 0 || static_cast<size_t>(memoField) >= table->fields.size()) {
        noSuchField(table, memoField, op);
        return;
    }
    // Set only after all checks have passed. Until then count() is 0 and has() is false, which
    // callers must heed, as the other methods use the table without asking.
    table_ = table;
    memoField_ = memoField;
}

uint32_t StoredRecords::count() const { return table_ ? static_cast<const Table*>(table_)->count : 0; }

bool StoredRecords::has(uint32_t n) const { return table_ && validRecord(static_cast<Table*>(table_), n, "read record"); }

const char* StoredRecords::record(uint32_t n) const {
    // Not checked: n must have passed has(). The pointer belongs to the record store and holds no
    // longer than the store stays unchanged.
    return static_cast<const Table*>(table_)->records->at(n);
}

size_t StoredRecords::fieldOffset(int i) const { return static_cast<const Table*>(table_)->fields[i].offset; }

size_t StoredRecords::fieldWidth(int i) const {
    return static_cast<size_t>(static_cast<const Table*>(table_)->fields[i].spec.width);
}

uint32_t StoredRecords::memoNumber(const char* record) const {
    const Table& table = *static_cast<const Table*>(table_);
    const Field& m = table.fields[memoField_];
    uint32_t number = 0;
    // A cell that holds no number is logged and then counts as "no memo", so one bad cell does not
    // end a load.
    if (!memoNumberIn(table, std::string_view(record + m.offset, static_cast<size_t>(m.spec.width)), &number,
                      "get memo number"))
        return 0;
    return number;
}

bool putField(int handle, int field, const std::string& value) {
    const char* op = "put field";
    Table* table = findTable(handle, op);
    if (!table || !validField(table, field, op)) return false;
    writeCell(*table, field, value);
    return true;
}

namespace {

// The checks of putCells apart from the copy; false (logged) when the bytes
// cannot go into fields first .. first + count - 1.
bool cellsFit(Table* table, int first, int count, std::string_view bytes, const char* op) {
    // Checking both ends is enough, because the fields between them have numbers between theirs.
    if (count < 1 || !validField(table, first, op) || !validField(table, first + count - 1, op)) return false;
    const Field& last = table->fields[static_cast<size_t>(first + count - 1)];
    const size_t start = table->fields[static_cast<size_t>(first)].offset;
    // Cells lie back to back, so a run ends where its last field ends. With widths 8, 10 and 4 at
    // offsets 1, 9 and 19, fields 1 to 2 take 19 + 4 - 9 = 14 bytes.
    if (last.offset + static_cast<size_t>(last.spec.width) - start == bytes.size()) return true;
    logError(op, table->path(), std::to_string(bytes.size()) + " bytes for fields " + std::to_string(first) + " to " +
                                    std::to_string(first + count - 1));
    return false;
}

void copyCells(Table* table, int first, std::string_view bytes) {
    // The bytes go in as they are, already padded and aligned by the caller; cellsFit must have
    // accepted them.
    std::memcpy(table->buffer.data() + table->fields[static_cast<size_t>(first)].offset, bytes.data(), bytes.size());
}

bool putMemoNumberIn(Table* table, int field, uint32_t number, const char* op) {
    if (!validField(table, field, op)) return false;
    if (table->fields[field].spec.type != 'M') {
        logError(op, table->path(), "field " + table->fields[field].spec.name + " is not a memo field");
        return false;
    }
    // No memo is written as blanks, as dBASE does; a number stands right-aligned.
    const Field& f = table->fields[field];
    // The largest number, 4294967295, has ten digits. Narrower cells go through writeCell, which
    // limits the copy to the width.
    if (f.spec.width < 10) {  // a cell that may not hold every number
        writeCell(*table, field, number == 0 ? std::string() : std::to_string(number));
        return true;
    }
    char* const cell = table->buffer.data() + f.offset;
    char* digit = cell + f.spec.width;
    // Digits are set from the right end towards the left: 1234 in a cell of 10 fills its last four
    // places and leaves six for the blanks below. Zero sets no digit, so the whole cell becomes
    // blank.
    for (uint32_t rest = number; rest != 0 && digit > cell; rest /= 10) *--digit = static_cast<char>('0' + rest % 10);
    small_bytes::fill(cell, ' ', static_cast<size_t>(digit - cell));
    return true;
}

// The record buffer after the last record; its number in *n.
bool appendBuffer(Table* table, uint32_t* n, const char* op) {
    // The number of the new record must fit 32 bits, and the size limit keeps file offsets far
    // from overflowing.
    if (table->count == UINT32_MAX ||
        table->headerLength + static_cast<uint64_t>(table->count + 1) * table->recordLength > INT64_MAX / 2) {
        logError(op, table->path(), "the table is full");
        return false;
    }
    uint32_t number = table->count + 1;
    table->records->append(table->buffer.data());
    // The count must include the new record before the next steps: packing copies the records up
    // to it, and flush writes up to it.
    table->count = number;
    table->packWhenLarge();
    // Deferred appends are never due here, unbuffered ones always, and buffered ones once enough
    // bytes wait.
    const bool due = !table->appendsDeferred && (!table->buffered || table->unwrittenBytes() >= kBufferedBytes);
    // A failed flush has taken the record out of memory again, so its number is not handed out.
    if (due && !table->flush()) return false;
    *n = number;
    return true;
}

}  // namespace

bool putCells(int handle, int first, int count, std::string_view bytes) {
    const char* op = "put field";
    Table* table = findTable(handle, op);
    if (!table || !cellsFit(table, first, count, bytes, op)) return false;
    copyCells(table, first, bytes);
    return true;
}

bool putMemoNumber(int handle, int field, uint32_t number) {
    const char* op = "put memo number";
    Table* table = findTable(handle, op);
    return table && putMemoNumberIn(table, field, number, op);
}

bool appendCells(int handle, int first, int count, std::string_view bytes, int memoField, uint32_t memo, uint32_t* n) {
    const char* op = "write record";
    Table* table = currentTable(handle, op);
    // Checked before the buffer is touched, since the blanks below are placed by the length of
    // `bytes`.
    if (!table || !cellsFit(table, first, count, bytes, op)) return false;
    // Blanks where the cells do not go: clearing all of it would write most bytes twice.
    const size_t start = table->fields[static_cast<size_t>(first)].offset, end = start + bytes.size();
    // Covers the deletion flag as well, because no field starts before byte 1. With a record of
    // 20, a start at 9 and 6 bytes of cells, bytes 0 to 8 and 15 to 19 become blank.
    small_bytes::fill(table->buffer.data(), ' ', start);
    small_bytes::fill(table->buffer.data() + end, ' ', table->recordLength - end);
    copyCells(table, first, bytes);
    // Follows the copy, so the number wins if the memo field lies among the copied cells. A
    // refusal leaves the buffer changed but appends nothing.
    if (memo != 0 && !putMemoNumberIn(table, memoField, memo, op)) return false;
    return appendBuffer(table, n, op);
}

bool bufferDeleted(int handle) {
    Table* table = findTable(handle, "deletion flag");
    return table && table->buffer[0] == '*';
}

bool writeRecord(int handle, uint32_t* n, int mode) {
    const char* op = "write record";
    Table* table = currentTable(handle, op);
    if (!table) return false;
    if (mode == kWriteOverwrite) {
        // Record n may be an append still waiting; it has to be in the file before it can be
        // overwritten there.
        if (!validRecord(table, *n, op) || !table->flush()) return false;
        if (table->inMemory()) {
            table->records->replace(*n, table->buffer.data());
            return true;
        }
        // The file goes first and memory follows only on success. The count does not change here,
        // but the date of last update does.
        bool ok = writeAt(table->fd(), table->buffer.data(), table->recordLength, table->recordOffset(*n)) &&
                  table->writeDateAndCount(table->count);
        table->noteOwnWrite();
        if (ok) table->records->replace(*n, table->buffer.data());
        else table->reloadNeeded = true;  // part of the record may have reached the file
        if (!ok) {
            logError(op, table->path(), "record " + std::to_string(*n) + ": " + systemReason());
            return false;
        }
        return true;
    }
    if (mode != kWriteAppend) {
        logError(op, table->path(), "unknown write mode " + std::to_string(mode));
        return false;
    }
    // On an append *n is only an output; its old value is not looked at.
    return appendBuffer(table, n, op);
}

int64_t recordCount(int handle) {
    Table* table = currentTable(handle, "record count");
    // -1 keeps a bad handle or a failed reload apart from an empty table. Records marked as
    // deleted are counted until pack removes them.
    return table ? static_cast<int64_t>(table->count) : -1;
}

namespace {

void setFlagInMemory(Table* table, uint32_t n, char flag) {
    // The store gives out constant bytes and takes back whole records, so the flag is changed in a
    // copy. That works the same for plain and packed records.
    std::string record(table->records->at(n), table->recordLength);
    record[0] = flag;
    table->records->replace(n, record.data());
}

// Sets the deletion flag of record n in the file and in memory.
bool writeDeletionFlag(int handle, uint32_t n, char flag, const char* op) {
    Table* table = currentTable(handle, op);
    if (!table || !validRecord(table, n, op) || !table->flush()) return false;
    if (table->inMemory()) {
        setFlagInMemory(table, n, flag);
        return true;
    }
    // The flag is the record's first byte, so a single byte at the record's offset is enough. The
    // record buffer is not changed: if it holds an earlier read of this record, writing it back
    // restores the old flag.
    bool ok = writeAt(table->fd(), &flag, 1, table->recordOffset(n)) && table->writeDateAndCount(table->count);
    table->noteOwnWrite();
    if (!ok) {
        table->reloadNeeded = true;
        logError(op, table->path(), "record " + std::to_string(n) + ": " + systemReason());
        return false;
    }
    setFlagInMemory(table, n, flag);
    return true;
}

// Makes the table hold these records: the new file is built beside the table
// and renamed over it, so the table is whole at every moment.
bool replaceRecords(Table* table, const std::string& records, uint32_t count, const char* op) {
    if (table->inMemory()) {
        table->records->assign(records);
        table->count = table->written = count;
        table->clearBuffer();
        return true;
    }
    // The header is copied from the file rather than built anew, so bytes this code gives no
    // meaning to survive the rewrite.
    std::string file(table->headerLength, '\0');
    if (!readAt(table->fd(), file.data(), file.size(), 0)) {
        logError(op, table->path(), "reading: " + systemReason());
        return false;
    }
    file += records;
    file.push_back(static_cast<char>(kEndOfFile));
    fillDateAndCount(reinterpret_cast<unsigned char*>(file.data()) + 1, count);

    // Built beside the table and renamed over it, so the table is whole at
    // every moment.
    safe_write::ReplacementFile packedFile;
    safe_write::WriteFailure failure;
    if (!packedFile.open(table->path(), &failure)) {
        logError(op, table->path(), failure.reason);
        return false;
    }
    packedFile.write(file);
    if (!packedFile.commit(&failure)) {
        logError(op, table->path(), "writing: " + failure.reason);
        return false;
    }
    // The old descriptor still leads to the file that was replaced; without this exchange later
    // writes would go there and not to the file now under the name.
    int fd = packedFile.releaseDescriptor();
    table->replaceDescriptor(fd);
    // Memory changes only after the commit, so the early returns above leave the table and its
    // records as they were.
    table->records->assign(records);
    table->count = table->written = count;
    // Records may have new numbers now, so the buffer no longer belongs to a known one.
    table->clearBuffer();
    return true;
}

}  // namespace

bool markDeleted(int handle, uint32_t n) { return writeDeletionFlag(handle, n, '*', "mark deleted"); }

bool recallRecord(int handle, uint32_t n) { return writeDeletionFlag(handle, n, ' ', "recall record"); }

bool pack(int handle) {
    const char* op = "pack";
    Table* table = currentTable(handle, op);
    if (!table || !table->flush()) return false;
    const size_t length = table->recordLength;
    std::string kept;
    uint32_t keptCount = 0;
    for (uint32_t i = 0; i < table->count; ++i) {
        const char* record = table->records->at(i + 1);
        // The records behind a dropped one move up: of five with 2 and 4 deleted, 1, 3 and 5
        // become 1, 2 and 3. Numbers kept by callers are out of date afterwards.
        if (record[0] == '*') continue;
        kept.append(record, length);
        ++keptCount;
    }
    return replaceRecords(table, kept, keptCount, op);
}

bool moveRecord(int handle, uint32_t from, uint32_t to) {
    const char* op = "move record";
    Table* table = currentTable(handle, op);
    if (!table || !validRecord(table, from, op) || !table->flush()) return false;
    // One past the last record is allowed as a target and means "to the end".
    if (to != table->count + 1 && !validRecord(table, to, op)) return false;
    if (to == from || to == from + 1) return true;  // already just before `to`
    const size_t length = table->recordLength;
    std::string records;
    records.reserve(static_cast<size_t>(table->count) * length);
    for (uint32_t n = 1; n <= table->count; ++n) records.append(table->records->at(n), length);
    const std::string moved = records.substr(table->recordAt(from), length);
    records.erase(table->recordAt(from), length);
    // Taking the record out shifts those behind it by one. Moving 2 before 5 leaves 1 3 4 5, where
    // 5 is now the fourth, so place 4 gives 1 3 4 2 5. Moving 4 before 2 needs no correction and
    // gives 1 4 2 3 5.
    const uint32_t place = to < from ? to : to - 1;  // `to` after the record left its place
    records.insert(table->recordAt(place), moved);
    return replaceRecords(table, records, table->count, op);
}

}  // namespace dbase
