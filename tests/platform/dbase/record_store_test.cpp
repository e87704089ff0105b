/*
 * Checks a store that keeps fixed-length records in several pieces of memory, the first smaller
 * than the others. Record counts are derived from the store's own piece sizes, so appends,
 * truncations and ranges fall just before, on and just after the piece boundaries. The same
 * numbered records serve as input and as expected result, whether they arrive by append, by assign
 * from a string or by read from a file.
 */
#include "platform/dbase/record_store.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using RecordStore = dbase::detail::PlainRecords;

// Records of 40,000 bytes: a few to the first piece and a few dozen to each
// other, so a hundred span several.
constexpr size_t kLength = 40000;
// The division drops what is left at the end of a piece, as no record is split between two pieces.
constexpr uint32_t kPerFirst = RecordStore::kFirstPieceBytes / kLength;
constexpr uint32_t kPerPiece = RecordStore::kPieceBytes / kLength;

// The filler letter repeats every 26 records, so the number at the front tells them apart: records
// 1 and 27 are both filled with 'B' but begin with "1" and "27".
std::string record(uint32_t n) {
    std::string r(kLength, static_cast<char>('A' + n % 26));
    r.replace(0, std::to_string(n).size(), std::to_string(n));
    return r;
}

std::string at(const RecordStore& store, uint32_t n) { return std::string(store.at(n), kLength); }

void expectRecords(const RecordStore& store, uint32_t count) {
    ASSERT_EQ(store.count(), count);
    for (uint32_t n = 1; n <= count; ++n) ASSERT_EQ(at(store, n), record(n)) << n;
}

TEST(RecordStore, AppendsAcrossPiecesAndTruncatesAtAnyPlace) {
    RecordStore store;
    store.reset(kLength);
    for (uint32_t n = 1; n <= 3 * kPerPiece + 5; ++n) store.append(record(n).data());
    expectRecords(store, 3 * kPerPiece + 5);

    // The counts must go down, since each pass starts from what the one before it kept. They leave
    // a piece with one record, exactly full, one short of full, and the store empty.
    for (uint32_t keep : {kPerFirst + kPerPiece + 1, kPerFirst + kPerPiece, kPerFirst + 1, kPerFirst, kPerFirst - 1, 0u}) {
        SCOPED_TRACE(keep);
        store.truncate(keep);
        expectRecords(store, keep);
        // More records than one piece holds are added, so the appends cross into a new piece
        // wherever the cut was made.
        for (uint32_t n = keep + 1; n <= keep + kPerPiece + 2; ++n) store.append(record(n).data());
        expectRecords(store, keep + kPerPiece + 2);
        store.truncate(keep);
    }
}

// The runs, put end to end, are the records asked for, whichever pieces they reach.
TEST(RecordStore, RunsHoldTheRecordsOfARangeOnePerPiece) {
    RecordStore store;
    store.reset(kLength);
    const uint32_t count = kPerFirst + 2 * kPerPiece + 3;
    for (uint32_t n = 1; n <= count; ++n) store.append(record(n).data());
    struct Range {
        uint32_t first, last;
        size_t runs;
    };
    // The expected runs follow from the pieces touched. From kPerFirst - 1 to kPerFirst +
    // kPerPiece + 1 there are two records in the first piece, the whole second piece and one
    // record in the third, hence 3 runs.
    const Range ranges[] = {
        {1, 1, 1},
        {2, kPerFirst, 1},                           // the whole first piece but one
        {kPerFirst, kPerFirst + 1, 2},               // across the first boundary
        {kPerFirst + 1, kPerFirst + kPerPiece, 1},   // the whole second piece
        {kPerFirst - 1, kPerFirst + kPerPiece + 1, 3},
        {1, count, 4},
        {count, count, 1},
    };
    for (const Range& range : ranges) {
        SCOPED_TRACE(std::to_string(range.first) + ".." + std::to_string(range.last));
        std::vector<iovec> runs;
        store.collectRuns(range.first, range.last, &runs);
        EXPECT_EQ(runs.size(), range.runs);
        std::string joined, expected;
        for (const iovec& run : runs) joined.append(static_cast<const char*>(run.iov_base), run.iov_len);
        for (uint32_t n = range.first; n <= range.last; ++n) expected += record(n);
        EXPECT_TRUE(joined == expected);
    }
}

TEST(RecordStore, AssignsAndReadsWholeRecords) {
    std::string all;
    for (uint32_t n = 1; n <= 2 * kPerPiece + 3; ++n) all += record(n);

    RecordStore store;
    store.reset(kLength);
    // The 18 bytes at the end are less than a record and must not be counted.
    store.assign(all + "a part of a record");
    expectRecords(store, 2 * kPerPiece + 3);

    char name[] = "/tmp/quorva-records-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    // The open descriptor keeps the file alive without its name, so nothing stays in /tmp even
    // when an assertion ends the test early.
    unlink(name);
    const std::string header = "header";
    ASSERT_EQ(write(fd, (header + all).data(), header.size() + all.size()),
              static_cast<ssize_t>(header.size() + all.size()));
    // After the write the descriptor stands at the end of the file, so the records are found by
    // the offset passed in, just past the header.
    ASSERT_TRUE(store.read(fd, static_cast<off_t>(header.size()), 2 * kPerPiece + 3));
    expectRecords(store, 2 * kPerPiece + 3);
    // A file shorter than the count asked for: nothing is kept.
    EXPECT_FALSE(store.read(fd, static_cast<off_t>(header.size()), 2 * kPerPiece + 4));
    EXPECT_EQ(store.count(), 0u);
    close(fd);
}

}  // namespace
