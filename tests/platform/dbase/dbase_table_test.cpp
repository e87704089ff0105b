/*
 * Checks tables through the library calls and, beside them, through the bytes of the file on disk.
 * Most tests fill the handle's record buffer with clearRecord and putField, write it, and then
 * compare record numbers, file offsets and the error log. Tests of failing calls keep a copy of
 * the file and expect it back unchanged. With buffered or deferred appends the record count runs
 * ahead of the file until something writes them out, so those tests look at both. The last group
 * moves and packs records, which builds a new table beside the old one.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <filesystem>

#include "dbase_fixture.h"
#include "support/file_size_limit.h"

namespace {

constexpr size_t kHeader = 32 + 2 * 32 + 1;  // header, two descriptors, terminator
// Deletion flag, name and memo number: 14 bytes. With the 97-byte header and the closing 0x1A, a
// file of n records has 97 + 14n + 1 bytes, so 126 for two.
constexpr size_t kRecord = 1 + 3 + 10;

TEST_F(DbaseTest, FileIsADbaseIIITableWithMemo) {
    append("abc");
    append("x");
    std::string f = dbf();
    ASSERT_EQ(f.size(), kHeader + 2 * kRecord + 1);
    // The cast is needed where char is signed: there the byte 0x83 would compare as -125.
    EXPECT_EQ(static_cast<unsigned char>(f[0]), 0x83);
    // Only the ranges are checked, because the date is that of the day the test runs.
    EXPECT_GE(f[2], 1);  // month of the last update
    EXPECT_LE(f[2], 12);
    EXPECT_GE(f[3], 1);
    EXPECT_LE(f[3], 31);
    EXPECT_EQ(le32At(f, 4), 2u);
    EXPECT_EQ(le16At(f, 8), kHeader);
    EXPECT_EQ(le16At(f, 10), kRecord);
    // A descriptor gives the name 11 bytes, filled up with zeros. The counted string compares
    // those zeros too; a plain literal would stop at the first one.
    EXPECT_EQ(f.substr(32, 11), std::string("name\0\0\0\0\0\0\0", 11));
    EXPECT_EQ(f[32 + 11], 'C');
    // Byte 16 of a descriptor is the field width. Type and width stand at the same places in the
    // second descriptor, 32 bytes further on.
    EXPECT_EQ(f[32 + 16], 3);
    EXPECT_EQ(f.substr(64, 5), std::string("note\0", 5));
    EXPECT_EQ(f[64 + 11], 'M');
    EXPECT_EQ(f[64 + 16], 10);
    EXPECT_EQ(f[kHeader - 1], 0x0D);
    // The leading space is the flag of a record that is not deleted. The ten blanks are a memo
    // cell without a number.
    EXPECT_EQ(f.substr(kHeader, kRecord), " abc" + std::string(10, ' '));
    EXPECT_EQ(f.substr(kHeader + kRecord, kRecord), " x  " + std::string(10, ' '));
    EXPECT_EQ(f.back(), 0x1A);

    std::vector<dbase::FieldSpec> fields = dbase::tableFields(table);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[1].name, "note");
    EXPECT_EQ(fields[1].type, 'M');
}

TEST_F(DbaseTest, TableWithoutMemoHasVersion3) {
    // With no memo field in the list, the high bit of the version byte stays clear: 0x03 in place
    // of 0x83.
    ASSERT_TRUE(dbase::createTable(folder.file("P.DBF"), {{"n", 'N', 5, 0}}));
    EXPECT_EQ(testing_support::readBytes(folder.file("P.DBF"))[0], 0x03);
}

// Anyone reading the file between two writes sees a valid table.
TEST_F(DbaseTest, HeaderCountFollowsEveryAppend) {
    for (uint32_t n = 1; n <= 3; ++n) {
        EXPECT_EQ(append("r" + std::to_string(n)), n);
        std::string f = dbf();
        EXPECT_EQ(le32At(f, 4), n);
        // The closing 0x1A moves along with each append and is not left behind between records:
        // the sizes are 112, 126 and 140.
        EXPECT_EQ(f.size(), kHeader + n * kRecord + 1);
        EXPECT_EQ(f.back(), 0x1A);
    }
    EXPECT_EQ(dbase::recordCount(table), 3);
}

TEST_F(DbaseTest, FieldsAreCutOrPaddedAndMemoNumbersStandRightAligned) {
    uint32_t n = 0;
    ASSERT_TRUE(dbase::clearRecord(table));
    // putField cuts a text that is too long and still succeeds; putCells and appendCells refuse
    // one.
    ASSERT_TRUE(dbase::putField(table, 0, "toolong"));
    ASSERT_TRUE(dbase::putMemoNumber(table, 1, 42));
    ASSERT_TRUE(dbase::writeRecord(table, &n, dbase::kWriteAppend));
    // One flag byte, three of the name, then 42 pushed to the right end of the ten-byte memo cell.
    EXPECT_EQ(dbf().substr(kHeader, kRecord), " too        42");
    uint32_t memoNumber = 0;
    ASSERT_TRUE(dbase::readRecord(table, 1));
    ASSERT_TRUE(dbase::getMemoNumber(table, 1, &memoNumber));
    EXPECT_EQ(memoNumber, 42u);
    // Number 0 means no memo. Both calls work on the record buffer only, so the stored 42 stays in
    // the file.
    ASSERT_TRUE(dbase::putMemoNumber(table, 1, 0));
    ASSERT_TRUE(dbase::getMemoNumber(table, 1, &memoNumber));
    EXPECT_EQ(memoNumber, 0u);
    EXPECT_FALSE(dbase::putMemoNumber(table, 0, 5));  // not a memo field
}

// Cells laid out as the record holds them go in as they are, the memo cell's
// digits included; bytes that do not span whole fields change nothing.
TEST_F(DbaseTest, CellsGoInAsTheRecordLaysThemOut) {
    uint32_t n = 0;
    ASSERT_TRUE(dbase::clearRecord(table));
    // Takes the first field, the number of fields and their bytes in one piece: 3 + 10 = 13 bytes,
    // with the padding already in place.
    ASSERT_TRUE(dbase::putCells(table, 0, 2, "ab          7"));
    ASSERT_TRUE(dbase::writeRecord(table, &n, dbase::kWriteAppend));
    EXPECT_EQ(dbf().substr(kHeader, kRecord), " ab          7");
    // Replaces the memo cell alone. The buffer still holds the record just written, so field 0
    // keeps its "ab ".
    ASSERT_TRUE(dbase::putCells(table, 1, 1, "        12"));
    std::string field;
    uint32_t memoNumber = 0;
    ASSERT_TRUE(dbase::getField(table, 0, &field));
    ASSERT_TRUE(dbase::getMemoNumber(table, 1, &memoNumber));
    EXPECT_EQ(field, "ab ");
    EXPECT_EQ(memoNumber, 12u);

    EXPECT_FALSE(dbase::putCells(table, 0, 1, "abcd"));        // one byte too many for the field
    EXPECT_FALSE(dbase::putCells(table, 0, 2, "ab"));          // short of the second field
    EXPECT_FALSE(dbase::putCells(table, 1, 2, "0123456789"));  // no field 2
    EXPECT_FALSE(dbase::putCells(table, 0, 0, ""));
    // The field is read again because a refused call must not have copied a part of its bytes.
    ASSERT_TRUE(dbase::getField(table, 0, &field));
    EXPECT_EQ(field, "ab ");
    EXPECT_NE(errors().find("4 bytes for fields 0 to 0"), std::string::npos) << errors();

    // The same in one append, on a blank record whatever the buffer held.
    ASSERT_TRUE(dbase::appendCells(table, 0, 1, "xy ", 1, 42, &n));
    // The buffer still held "ab " and 12 from above, yet the new record shows only what
    // appendCells was given.
    EXPECT_EQ(n, 2u);
    ASSERT_TRUE(dbase::appendCells(table, 0, 1, "z  ", 1, 0, &n));
    // Two records of 14 bytes are compared at once. Memo number 0 leaves the cell blank and writes
    // no digit.
    EXPECT_EQ(dbf().substr(kHeader + kRecord, 2 * kRecord), " xy         42 z            ");
    EXPECT_FALSE(dbase::appendCells(table, 0, 1, "toolong", 1, 0, &n));
    EXPECT_FALSE(dbase::appendCells(table, 0, 1, "abc", 0, 7, &n));  // field 0 holds no memo numbers
    // One record from writeRecord and two from appendCells; the two refused calls added none.
    EXPECT_EQ(dbase::recordCount(table), 3);
}

// A record seen in place reads as getField and getMemoNumber read it, appends
// still buffered included; a memo cell without a number counts as none.
TEST_F(DbaseTest, StoredRecordsAreSeenInPlaceWithTheirMemoNumbers) {
    struct Row {
        const char* name;
        const char* memoCell;  // written as it stands
        uint32_t memo;
        bool logged;
    };
    // A blank cell is a normal record without a memo and logs nothing. "12x" is no number, and
    // 9999999999 is above 4294967295, the largest 32-bit value; both read as 0 with a log line.
    const Row rows[] = {
        {"abc", "", 0, false},
        {"x", "42", 42, false},
        {"yz", "12x", 0, true},
        {"", "9999999999", 0, true},  // beyond 32 bits
    };
    // Keeps the four appends in memory, so that the view below has to show records the file does
    // not hold yet.
    ASSERT_TRUE(dbase::setBuffered(table, true));
    uint32_t n = 0;
    for (const Row& row : rows) {
        ASSERT_TRUE(dbase::clearRecord(table));
        ASSERT_TRUE(dbase::putField(table, 0, row.name));
        ASSERT_TRUE(dbase::putField(table, 1, row.memoCell));
        ASSERT_TRUE(dbase::writeRecord(table, &n, dbase::kWriteAppend));
    }
    const dbase::StoredRecords records(table, 2, 1);
    ASSERT_TRUE(records.ok());
    ASSERT_EQ(records.count(), std::size(rows));
    std::vector<std::string> seen[2];
    for (uint32_t r = 1; r <= records.count(); ++r) {
        const Row& row = rows[r - 1];
        SCOPED_TRACE(row.memoCell);
        // The log is measured around a single memoNumber call, which ties a new line to this row
        // and not to an earlier one.
        const size_t logBefore = errors().size();
        const char* const bytes = records.record(r);
        EXPECT_EQ(records.memoNumber(bytes), row.memo);
        EXPECT_EQ(errors().size() > logBefore, row.logged);
        // The cells are copied now and compared in a second loop, because readRecord writes
        // buffered appends out and this loop is meant to see them before that.
        for (int f = 0; f < 2; ++f) seen[f].emplace_back(bytes + records.fieldOffset(f), records.fieldWidth(f));
    }
    for (uint32_t r = 1; r <= records.count(); ++r) {
        ASSERT_TRUE(dbase::readRecord(table, r));
        for (int f = 0; f < 2; ++f) {
            std::string field;
            ASSERT_TRUE(dbase::getField(table, f, &field));
            EXPECT_EQ(seen[f][r - 1], field) << "record " << r << " field " << f;
        }
    }
    EXPECT_FALSE(records.has(5));
    // The table has fields 0 and 1 only, so neither three fields nor a memo field 2 can be viewed.
    EXPECT_FALSE(dbase::StoredRecords(table, 3, 1).ok());
    EXPECT_FALSE(dbase::StoredRecords(table, 2, 2).ok());
}

TEST_F(DbaseTest, OverwriteDeleteAndPack) {
    for (const char* name : {"a", "b", "c", "d"}) append(name);
    uint32_t two = 2;
    ASSERT_TRUE(dbase::clearRecord(table));
    ASSERT_TRUE(dbase::putField(table, 0, "B2"));
    ASSERT_TRUE(dbase::writeRecord(table, &two, dbase::kWriteOverwrite));
    EXPECT_EQ(dbase::recordCount(table), 4);
    EXPECT_EQ(nameOf(2), "B2 ");

    ASSERT_TRUE(dbase::markDeleted(table, 1));
    ASSERT_TRUE(dbase::markDeleted(table, 3));
    ASSERT_TRUE(dbase::readRecord(table, 3));
    EXPECT_TRUE(dbase::bufferDeleted(table));
    // The flag is the first byte of a record; record 3 starts at 97 + 2 * 14 = 125. Marking
    // changes this byte and keeps the record until pack.
    EXPECT_EQ(dbf()[kHeader + 2 * kRecord], '*');

    // Records 1 and 3 go, the others close up in their old order: B2 moves from 2 to 1 and d from
    // 4 to 2. The next append is therefore number 3.
    ASSERT_TRUE(dbase::pack(table));
    EXPECT_EQ(dbase::recordCount(table), 2);
    EXPECT_EQ(nameOf(1), "B2 ");
    EXPECT_EQ(nameOf(2), "d  ");
    std::string f = dbf();
    EXPECT_EQ(le32At(f, 4), 2u);
    EXPECT_EQ(f.size(), kHeader + 2 * kRecord + 1);
    EXPECT_EQ(append("e"), 3u);
    EXPECT_EQ(errors(), "");
}

TEST_F(DbaseTest, PackOfATableWithNothingDeletedKeepsEveryRecord) {
    for (const char* name : {"a", "b"}) append(name);
    std::string before = dbf();
    ASSERT_TRUE(dbase::pack(table));
    EXPECT_EQ(dbf().substr(4), before.substr(4));  // all but the date
}

// Each failing call logs one line and leaves the file as it was.
TEST_F(DbaseTest, ErrorsAreLoggedAndHaveNoEffect) {
    append("a");
    append("b");
    const std::string before = dbf();
    uint32_t zero = 0, three = 3, one = 1;
    std::string value = "unchanged";
    // The calls run while this array is built, and a braced list is evaluated from first to last.
    // The log lines therefore stand in the order of the entries, which the loop below relies on.
    const struct {
        const char* what;
        bool ok;
        const char* reason;
    } cases[] = {
        {"read record 0", dbase::readRecord(table, 0), "no record 0"},
        {"read record 3", dbase::readRecord(table, 3), "no record 3"},
        {"overwrite record 3", dbase::writeRecord(table, &three, dbase::kWriteOverwrite), "no record 3"},
        {"overwrite record 0", dbase::writeRecord(table, &zero, dbase::kWriteOverwrite), "no record 0"},
        {"write mode 1", dbase::writeRecord(table, &one, 1), "unknown write mode 1"},
        {"delete record 9", dbase::markDeleted(table, 9), "no record 9"},
        {"bad handle", dbase::readRecord(77, 1), "bad handle 77"},
        {"negative handle", dbase::writeRecord(-1, &one, dbase::kWriteAppend), "bad handle -1"},
        {"memo handle", dbase::readRecord(memo, 1), "is not a table"},
        {"field 2", dbase::getField(table, 2, &value), "no field number 2"},
        {"put field -1", dbase::putField(table, -1, "x"), "no field number -1"},
        {"pack bad handle", dbase::pack(55), "bad handle 55"},
    };
    std::string log = errors();
    size_t line = 0;
    for (const auto& c : cases) {
        EXPECT_FALSE(c.ok) << c.what;
        // line is the offset where the current entry starts. Each case uses up one log line, and
        // the check after the loop finds any line left over.
        size_t end = log.find('\n', line);
        ASSERT_NE(end, std::string::npos) << "no log line for " << c.what;
        std::string entry = log.substr(line, end - line);
        EXPECT_NE(entry.find(c.reason), std::string::npos) << c.what << ": " << entry;
        line = end + 1;
    }
    EXPECT_EQ(line, log.size());
    EXPECT_EQ(value, "unchanged");
    EXPECT_EQ(dbf(), before);
    EXPECT_EQ(dbase::recordCount(table), 2);
    // Comes after the log was read, so it has no part in the line count above.
    EXPECT_EQ(dbase::recordCount(99), -1);
}

TEST_F(DbaseTest, OpenRefusesWhatIsNotATable) {
    folder.write("NOT.DBF", "plain text, not a table at all, long enough for a header");
    // A refused open gives -1, never a usable handle, and the log names the file.
    EXPECT_EQ(dbase::openTable(folder.file("NOT.DBF")), -1);
    EXPECT_EQ(dbase::openTable(folder.file("MISSING.DBF")), -1);
    std::string log = errors();
    EXPECT_NE(log.find("NOT.DBF"), std::string::npos) << log;
    EXPECT_NE(log.find("MISSING.DBF"), std::string::npos) << log;
}

// A damaged header is refused with its reason before any of it is taken in:
// the refused table holds records by its count, and nothing of them may be
// written back when it is let go.
TEST_F(DbaseTest, DamagedHeaderIsRefusedWithItsReason) {
    for (const char* name : {"a", "b", "c"}) append(name);
    const std::string good = dbf();
    // Each case replaces the bytes at offset at in a good file of three records. Counted strings
    // are used where the damage contains a zero byte.
    const struct {
        const char* damage;
        size_t at;
        std::string bytes;
        const char* reason;
    } kCases[] = {
        {"header length zero", 8, std::string(2, '\0'), "the header length 0 is too short"},
        {"header length 64", 8, std::string("\x40\x00", 2), "the header length 64 is too short"},
        {"record length one", 10, std::string("\x01\x00", 2), "the record length 1 is too short"},
        {"a field one wider", 32 + 16, "\x04", "the field widths add up to 15 bytes, not the record length 14"},
        {"no field", 32, "\x0D", "the header describes no field"},
        {"header past the end", 8, std::string("\xff\xff", 2), "cannot read the field descriptors"},
    };
    // The reasons follow from the layout. A header of 64 bytes has room for one descriptor but not
    // for the terminator after it. Width 4 in place of 3 gives 1 + 4 + 10 = 15 against the stored
    // 14. A 0x0D at 32 ends the list before the first field, and 0xFFFF is 65535, far past the 140
    // bytes of the file.
    for (const auto& c : kCases) {
        std::string damaged = good;
        damaged.replace(c.at, c.bytes.size(), c.bytes);
        folder.write("DAMAGED.DBF", damaged);
        EXPECT_EQ(dbase::openTable(folder.file("DAMAGED.DBF")), -1) << c.damage;
        // Only the start is compared, so the reason may go on with further details.
        EXPECT_EQ(dbase::lastErrorReason().substr(0, std::string(c.reason).size()), c.reason) << c.damage;
        EXPECT_EQ(testing_support::readBytes(folder.file("DAMAGED.DBF")), damaged) << c.damage;
    }
}

// A copy cut short holds fewer whole records than its header says.
TEST_F(DbaseTest, ShortFileCountsOnlyItsWholeRecords) {
    for (const char* name : {"a", "b", "c"}) append(name);
    // Leaves 97 + 28 + 5 = 130 bytes: two whole records and 5 bytes of the third, while the header
    // still says 3.
    ASSERT_EQ(::truncate(dbfPath.c_str(), static_cast<off_t>(kHeader + 2 * kRecord + 5)), 0);
    int again = dbase::openTable(dbfPath);
    ASSERT_GE(again, 0);
    EXPECT_EQ(dbase::recordCount(again), 2);
}

TEST_F(DbaseTest, OpenFileLimit) {
    // The two handles opened by SetUp would use up the new limit, so the library is shut down and
    // started again with room for two files.
    dbase::shutdown();
    EXPECT_EQ(dbase::openFileCount(), 0);
    dbase::startup(2);
    int a = dbase::openTable(dbfPath);
    int b = dbase::openMemo(dbtPath);
    EXPECT_GE(a, 0);
    EXPECT_GE(b, 0);
    EXPECT_EQ(dbase::openTable(dbfPath), -1);
    EXPECT_NE(errors().find("too many open files"), std::string::npos);
    // Closing frees the place, which the last open of this test then takes. Tables and memo files
    // count towards the same limit.
    EXPECT_TRUE(dbase::closeTable(a));
    EXPECT_FALSE(dbase::closeTable(a));  // already closed
    EXPECT_GE(dbase::openTable(dbfPath), 0);
}

}  // namespace

namespace {

TEST_F(DbaseTest, FailedAppendLeavesTheTableAsItWas) {
    append("a");
    append("b");
    const std::string before = dbf();
    {
        // The file has 126 bytes and may grow to 131, but a third record needs 140. The write can
        // thus begin and fail part of the way, and what it left must be undone.
        FileSizeLimit limit(before.size() + 5);
        uint32_t n = 77;
        ASSERT_TRUE(dbase::clearRecord(table));
        EXPECT_FALSE(dbase::writeRecord(table, &n, dbase::kWriteAppend));
        // The number is handed out only when the append succeeds; 77 shows that it was not
        // touched.
        EXPECT_EQ(n, 77u);
    }
    // Checked after the limit has ended. The count must fall back to 2, or the next record would
    // get a number with a gap before it.
    EXPECT_EQ(dbase::recordCount(table), 2);
    EXPECT_EQ(dbf().substr(4), before.substr(4));
    EXPECT_NE(errors().find("appending"), std::string::npos) << errors();
}

TEST_F(DbaseTest, BufferedAppendsReachTheFileInOnePiece) {
    append("a");
    ASSERT_TRUE(dbase::setBuffered(table, true));
    EXPECT_EQ(append("b"), 2u);
    EXPECT_EQ(append("c"), 3u);
    EXPECT_EQ(dbase::recordCount(table), 3);
    // The handle counts three records while the file shows one. Its header and its records change
    // together when the appends are written.
    EXPECT_EQ(le32At(dbf(), 4), 1u);  // the file still holds a valid one-record table
    EXPECT_EQ(nameOf(3), "c  ");      // reading writes them out first
    EXPECT_EQ(le32At(dbf(), 4), 3u);
    // Buffering is still on after the read, so this record waits in memory again until
    // setBuffered(false) writes it.
    EXPECT_EQ(append("d"), 4u);
    ASSERT_TRUE(dbase::setBuffered(table, false));
    std::string f = dbf();
    EXPECT_EQ(le32At(f, 4), 4u);
    EXPECT_EQ(f.size(), kHeader + 4 * kRecord + 1);
    EXPECT_EQ(f.substr(kHeader + 3 * kRecord), " d  " + std::string(10, ' ') + "\x1A");
}

// More than the first piece of the table's memory holds, so a write spans two.
TEST_F(DbaseTest, ManyBufferedAppendsReachTheFileAsAppended) {
    // 20000 records of 14 bytes are 280000 bytes, more than the 262144 after which buffered
    // appends are written out, so part of them goes to the file before buffering ends.
    ASSERT_TRUE(dbase::setBuffered(table, true));
    std::string expected;
    for (uint32_t n = 1; n <= 20000; ++n) {
        // The remainder keeps the name to at most three digits, so it is never cut and expected
        // can pad it: 1000 gives "0" and two blanks.
        const std::string name = std::to_string(n % 1000);
        ASSERT_EQ(append(name), n);
        expected += " " + name + std::string(3 - name.size(), ' ') + std::string(10, ' ');
    }
    EXPECT_GT(le32At(dbf(), 4), 0u);  // 256 KB reached the file on the way
    ASSERT_TRUE(dbase::setBuffered(table, false));
    const std::string f = dbf();
    EXPECT_EQ(le32At(f, 4), 20000u);
    // EXPECT_TRUE keeps a mismatch from printing two strings of 280000 bytes.
    EXPECT_TRUE(f.substr(kHeader) == expected + "\x1A");
}

// A table of one run: appends wait for the close, reads and the end of
// buffering do not write them; an operation inside the file writes them first.
TEST_F(DbaseTest, DeferredAppendsWaitForTheCloseOrAWriteInsideTheFile) {
    append("a");
    // From here on neither a read nor setBuffered(false) writes the appends, unlike with buffering
    // alone. b and c are counted and readable, yet the file must equal oneRecord.
    ASSERT_TRUE(dbase::deferAppends(table));
    const std::string oneRecord = dbf();
    ASSERT_TRUE(dbase::setBuffered(table, true));
    EXPECT_EQ(append("b"), 2u);
    ASSERT_TRUE(dbase::setBuffered(table, false));
    EXPECT_EQ(append("c"), 3u);
    EXPECT_EQ(nameOf(3), "c  ");
    const dbase::StoredRecords records(table, 1, 1);
    ASSERT_TRUE(records.ok());
    EXPECT_EQ(records.count(), 3u);
    EXPECT_EQ(dbase::recordCount(table), 3);
    EXPECT_EQ(dbf(), oneRecord);

    // Record 1 lies in the file, so changing it forces the waiting b and c out first. The file
    // then holds three records, the first with its flag set to '*'.
    ASSERT_TRUE(dbase::markDeleted(table, 1));
    EXPECT_EQ(le32At(dbf(), 4), 3u);
    EXPECT_EQ(dbf().substr(kHeader), "*a  " + std::string(10, ' ') + " b  " + std::string(10, ' ') + " c  " +
                                         std::string(10, ' ') + "\x1A");

    // Deferring is still in force after that write, so d waits for closeTable.
    EXPECT_EQ(append("d"), 4u);
    ASSERT_TRUE(dbase::closeTable(table));
    EXPECT_EQ(le32At(dbf(), 4), 4u);
    EXPECT_EQ(dbf().size(), kHeader + 4 * kRecord + 1);
}

TEST_F(DbaseTest, DiscardedAppendsNeverReachTheFile) {
    append("a");
    const std::string oneRecord = dbf();
    ASSERT_TRUE(dbase::deferAppends(table));
    append("b");
    append("c");
    // Drops b and c, which exist only in memory. The record in the file stays, and the count
    // returns to 1.
    ASSERT_TRUE(dbase::discardAppends(table));
    EXPECT_EQ(dbase::recordCount(table), 1);
    EXPECT_EQ(append("d"), 2u);  // numbered after what the file holds
    EXPECT_EQ(nameOf(2), "d  ");
    // Without this second discard closeTable would write d, as closing does with deferred appends.
    ASSERT_TRUE(dbase::discardAppends(table));
    ASSERT_TRUE(dbase::closeTable(table));
    EXPECT_EQ(dbf(), oneRecord);
    EXPECT_FALSE(dbase::deferAppends(memo));  // a memo file is no table
}

TEST_F(DbaseTest, BufferedAppendsThatCannotBeWrittenAreReported) {
    append("a");
    const std::string before = dbf();
    ASSERT_TRUE(dbase::setBuffered(table, true));
    ASSERT_TRUE(dbase::setBuffered(memo, true));
    append("b");
    uint32_t number = 0;
    ASSERT_TRUE(dbase::memoPut(memo, &number, "text", dbase::kMemoNew));
    {
        // The table has 112 bytes and needs 126, the memo file has 512 and needs 1024. A limit of
        // 117 bytes stops both.
        FileSizeLimit limit(before.size() + 5);
        // The appends themselves succeeded earlier, so ending the buffering is the first call that
        // can report the failure.
        EXPECT_FALSE(dbase::setBuffered(table, false));
        EXPECT_FALSE(dbase::setBuffered(memo, false));
    }
    // What could not be written is dropped: the count and the next free block go back to what the
    // files hold.
    EXPECT_EQ(dbase::recordCount(table), 1);
    EXPECT_EQ(dbase::memoNextFreeBlock(memo), 1u);
    EXPECT_EQ(dbt().size(), 512u);
    EXPECT_EQ(dbf().substr(4), before.substr(4));
    EXPECT_EQ(append("c"), 2u);  // and the table goes on
}

}  // namespace

namespace {

// Starts with five records, so that moves towards the front, towards the end and past the last one
// can be told apart.
class DbaseMoveTest : public DbaseTest {
protected:
    void SetUp() override {
        DbaseTest::SetUp();
        for (const char* name : {"a", "b", "c", "d", "e"}) append(name);
    }
    // One letter for each record, in record order, which makes an order easy to compare: "abcde"
    // at the start.
    std::string names() {
        std::string all;
        for (uint32_t n = 1; n <= static_cast<uint32_t>(dbase::recordCount(table)); ++n) all += nameOf(n)[0];
        return all;
    }
};

// Both numbers count records as they stand before the move. Moving 1 before 3 takes a from the
// front and puts it ahead of c, giving "bacde". Moving 2 before 2 or before 3 leaves the order as
// it is.
TEST_F(DbaseMoveTest, MovedRecordEndsJustBeforeTheChosenOne) {
    const struct {
        uint32_t from, to;
        const char* names;
    } cases[] = {
        {3, 1, "cabde"}, {1, 3, "bacde"}, {1, 6, "bcdea"},  // 6: after the last
        {5, 1, "eabcd"}, {2, 2, "abcde"}, {2, 3, "abcde"}, {4, 2, "adbce"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " before " + std::to_string(c.to));
        ASSERT_TRUE(dbase::moveRecord(table, c.from, c.to));
        EXPECT_EQ(names(), c.names);
        // What is on disk is what a fresh handle reads.
        const int again = dbase::openTable(dbfPath);
        std::string first;
        ASSERT_TRUE(dbase::readRecord(again, 1));
        ASSERT_TRUE(dbase::getField(again, 0, &first));
        EXPECT_EQ(first[0], c.names[0]);
        // Closed in each round, so the handles do not add up to the open file limit over the seven
        // cases.
        dbase::closeTable(again);
        // Back to a, b, c, d, e.
        for (uint32_t n = 1; n <= 5; ++n) {
            // writeRecord takes the number through a pointer, so it gets a copy and the loop
            // counter stays out of reach.
            uint32_t at = n;
            ASSERT_TRUE(dbase::clearRecord(table));
            ASSERT_TRUE(dbase::putField(table, 0, std::string(1, static_cast<char>('a' + n - 1))));
            ASSERT_TRUE(dbase::writeRecord(table, &at, dbase::kWriteOverwrite));
        }
    }
    EXPECT_EQ(errors(), "");
}

TEST_F(DbaseMoveTest, AFailedMoveOrPackLeavesTheTableAsItWas) {
    const std::string before = dbf();
    {
        // The new table is built beside the old one; a file size limit below
        // what it has without a record stops it.
        FileSizeLimit limit(before.size() - 20);
        EXPECT_FALSE(dbase::moveRecord(table, 1, 4));
        // Works under the limit because it changes bytes already in the file: the flag of record 2
        // is at 97 + 14 = 111.
        ASSERT_TRUE(dbase::markDeleted(table, 2));
        EXPECT_FALSE(dbase::pack(table));
        EXPECT_NE(dbase::lastErrorReason().find("large"), std::string::npos) << dbase::lastErrorReason();
        // Takes the deletion mark off again, or the comparison with before would fail at that flag
        // byte.
        ASSERT_TRUE(dbase::recallRecord(table, 2));
    }
    // With five records, 6 is the last place allowed, meaning after the last record.
    EXPECT_FALSE(dbase::moveRecord(table, 1, 7));  // beyond the place after the last
    EXPECT_EQ(dbf().substr(4), before.substr(4));  // all but the date
    EXPECT_EQ(names(), "abcde");
}

}  // namespace
