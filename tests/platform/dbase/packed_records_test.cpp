/*
 * Round-trips records through PackedRecords in two ways: straight through the static pack and
 * unpack, and through a store that appends, replaces and truncates numbered records. The test
 * records are built on a blank background, so that the length and place of the blank runs is what
 * varies. Expected values are generated again from the record number, which lets the store test
 * check chosen records out of 300,000 without keeping a second copy.
 */
#include "platform/dbase/packed_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dbase::detail::PackedRecords;

// Each text overwrites blanks in place, and a later pair wins where two overlap. A text must end
// within length, because replace would otherwise make the record longer.
std::string withBlanks(size_t length, std::vector<std::pair<size_t, std::string>> bytes) {
    std::string record(length, ' ');
    for (const auto& [at, text] : bytes) record.replace(at, text.size(), text);
    return record;
}

std::string allByteValues() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

struct Case {
    const char* name;
    std::string record;
};

// Records whose blank runs fall at every kind of place: alone, seven or eight
// in a row, longer than a token holds, at both ends, none at all.
std::vector<Case> cases() {
    return {
        {"all blank", std::string(118, ' ')},
        {"no blank", std::string(300, 'x')},
        {"one byte", "q"},
        {"one blank", " "},
        {"scene command", withBlanks(118, {{1, "L"}, {3, "1E"}, {11, "6F"}, {15, "1C68"}})},
        {"lone blanks", "a b c d e f g h i j"},
        {"seven and eight blanks", "a       b        c"},
        {"blanks longer than a token", "x" + std::string(300, ' ') + "y"},
        {"bytes longer than a token", std::string(129, 'z') + " " + std::string(260, 'w')},
        {"blank at the ends", "  middle  "},
        {"every byte value", allByteValues() + std::string(20, ' ') + allByteValues()},
        {"NUL bytes", std::string(10, '\0') + std::string(9, ' ') + std::string(1, '\0')},
    };
}

TEST(PackedRecords, PackAndUnpackGiveTheRecordBack) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        std::string packed(PackedRecords::packedBound(c.record.size()), '\x7E');
        const size_t used = PackedRecords::pack(c.record.data(), c.record.size(), packed.data());
        ASSERT_LE(used, packed.size());
        std::string back(c.record.size(), '#');
        // unpack is told the length of the record, not the packed size, so the packed bytes alone
        // must show where each run ends.
        PackedRecords::unpack(packed.data(), c.record.size(), back.data());
        EXPECT_EQ(back, c.record);
    }
}

// A scene record is mostly padding: packed it keeps little more than its
// other bytes.
TEST(PackedRecords, AMostlyBlankRecordTakesLittleRoom) {
    const std::string record = withBlanks(118, {{1, "c"}, {3, "0F"}});
    std::string packed(PackedRecords::packedBound(record.size()), '\0');
    // Only three of the 118 bytes are not blank, at 1, 3 and 4, which leaves five bytes for
    // describing all the blanks.
    EXPECT_LE(PackedRecords::pack(record.data(), record.size(), packed.data()), 8u);
}

TEST(PackedRecords, HoldsRecordsThroughReplaceAndTruncate) {
    constexpr size_t kLength = 118;
    const auto record = [](uint32_t n) {
        // The '#' may land on the digits: for n = 1 it replaces the "1" itself. It stays clear of
        // the tail at 115, since n % 100 is at most 99.
        return withBlanks(kLength, {{1, std::to_string(n)}, {n % 100, "#"}, {kLength - 3, n % 2 ? "odd" : "   "}});
    };
    PackedRecords store;
    store.reset(kLength);
    // Enough records for the packed bytes and their places to take several pieces.
    const uint32_t count = 300000;
    for (uint32_t n = 1; n <= count; ++n) store.append(record(n).data());
    ASSERT_EQ(store.count(), count);
    for (uint32_t n : {1u, 2u, 65536u, 65537u, 262144u, count})
        EXPECT_EQ(std::string(store.at(n), kLength), record(n)) << n;

    const std::string longer(kLength, 'R');
    // The new record has no blanks while record 2 had only two other bytes, so it needs more
    // packed room. Records 1 and 3 are checked below because that growth must not disturb them.
    store.replace(2, longer.data());
    store.replace(count, record(7).data());
    EXPECT_EQ(std::string(store.at(2), kLength), longer);
    EXPECT_EQ(std::string(store.at(1), kLength), record(1));
    EXPECT_EQ(std::string(store.at(3), kLength), record(3));
    EXPECT_EQ(std::string(store.at(count), kLength), record(7));

    store.truncate(70000);
    // The append takes number 70001, which held another record before the cut, so reading it must
    // give the new bytes.
    store.append(record(5).data());
    EXPECT_EQ(store.count(), 70001u);
    EXPECT_EQ(std::string(store.at(70000), kLength), record(70000));
    EXPECT_EQ(std::string(store.at(70001), kLength), record(5));

    store.truncate(0);
    store.append(longer.data());
    EXPECT_EQ(store.count(), 1u);
    EXPECT_EQ(std::string(store.at(1), kLength), longer);
}

}  // namespace
