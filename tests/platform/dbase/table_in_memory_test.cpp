// A table and memo file held in memory only behave as the pair on disk: the
// same operations leave the same table bytes and the same memo texts.
#include <gtest/gtest.h>

#include <string>

#include "dbase_fixture.h"

namespace {

std::string memoText(uint32_t n) {
    std::string text = "note " + std::to_string(n);
    if (n % 5 == 0) text += std::string(600, 'm');  // two blocks
    if (n % 7 == 0) text += std::string("\x1A end mark inside\x1A\x1A", 20);
    return text;
}

std::string nameFor(uint32_t n) {
    if (n % 11 == 0) return std::string("\0\xFF", 2);
    if (n % 13 == 0) return " ";
    return std::to_string(n);
}

// Appends, overwrites, memo rewrites in place and at the end, deletions, a
// pack and moves, through the handles given.
void runOperations(int table, int memo) {
    for (uint32_t n = 1; n <= 300; ++n) {
        uint32_t number = 0, record = 0;
        ASSERT_TRUE(dbase::clearRecord(table));
        ASSERT_TRUE(dbase::putField(table, 0, nameFor(n)));
        if (n % 3 == 0) {
            ASSERT_TRUE(dbase::memoPut(memo, &number, memoText(n), dbase::kMemoNew));
            ASSERT_TRUE(dbase::putMemoNumber(table, 1, number));
        }
        ASSERT_TRUE(dbase::writeRecord(table, &record, dbase::kWriteAppend));
        ASSERT_EQ(record, n);
    }
    uint32_t five = 5;
    ASSERT_TRUE(dbase::readRecord(table, five));
    ASSERT_TRUE(dbase::putField(table, 0, "new"));
    ASSERT_TRUE(dbase::writeRecord(table, &five, dbase::kWriteOverwrite));
    for (uint32_t n : {15u, 6u}) {  // shorter: in its own blocks; longer: at the end
        uint32_t number = 0;
        ASSERT_TRUE(dbase::readRecord(table, n));
        ASSERT_TRUE(dbase::getMemoNumber(table, 1, &number));
        ASSERT_TRUE(dbase::memoPut(memo, &number, n == 6 ? std::string(1500, 'L') : "short", dbase::kMemoRewrite));
        ASSERT_TRUE(dbase::putMemoNumber(table, 1, number));
        ASSERT_TRUE(dbase::writeRecord(table, &n, dbase::kWriteOverwrite));
    }
    ASSERT_TRUE(dbase::markDeleted(table, 10));
    ASSERT_TRUE(dbase::markDeleted(table, 11));
    ASSERT_TRUE(dbase::recallRecord(table, 11));
    ASSERT_TRUE(dbase::markDeleted(table, 12));
    ASSERT_TRUE(dbase::pack(table));
    ASSERT_TRUE(dbase::markDeleted(table, 100));  // left marked
    ASSERT_TRUE(dbase::moveRecord(table, 2, 50));
    ASSERT_TRUE(dbase::moveRecord(table, 40, 1));
}

// The memo text of every record, in order.
std::vector<std::string> memoTexts(int table, int memo) {
    std::vector<std::string> texts;
    for (uint32_t n = 1; n <= dbase::recordCount(table); ++n) {
        uint32_t number = 0;
        std::string text;
        EXPECT_TRUE(dbase::readRecord(table, n));
        EXPECT_TRUE(dbase::getMemoNumber(table, 1, &number));
        if (number != 0) {
            EXPECT_TRUE(dbase::memoGet(memo, number, &text));
        }
        texts.push_back(text);
    }
    return texts;
}

TEST_F(DbaseTest, ATableInMemoryEndsAsTheFileWould) {
    runOperations(table, memo);
    const int memoryTable = dbase::createTableInMemory("M.DBF", dbase::tableFields(table));
    const int memoryMemo = dbase::createMemoInMemory("M.DBT");
    ASSERT_GE(memoryTable, 0);
    ASSERT_GE(memoryMemo, 0);
    runOperations(memoryTable, memoryMemo);

    std::string bytes;
    ASSERT_TRUE(dbase::tableFileBytes(memoryTable, &bytes));
    EXPECT_TRUE(bytes == dbf());
    EXPECT_EQ(memoTexts(memoryTable, memoryMemo), memoTexts(table, memo));
    EXPECT_EQ(dbase::memoNextFreeBlock(memoryMemo), dbase::memoNextFreeBlock(memo));
    EXPECT_EQ(errors(), "");
}

}  // namespace
