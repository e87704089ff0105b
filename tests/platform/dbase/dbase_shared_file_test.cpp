// Two handles on one table and one memo file: each serves reads from memory,
// so a write through one must be seen by the other.
#include <gtest/gtest.h>

#include "dbase_fixture.h"

namespace {

class SharedFileTest : public DbaseTest {
protected:
    void SetUp() override {
        DbaseTest::SetUp();
        otherTable = dbase::openTable(dbfPath);
        otherMemo = dbase::openMemo(dbtPath);
        ASSERT_GE(otherTable, 0);
        ASSERT_GE(otherMemo, 0);
    }
    std::string nameThrough(int handle, uint32_t n) {
        std::string value;
        EXPECT_TRUE(dbase::readRecord(handle, n));
        EXPECT_TRUE(dbase::getField(handle, 0, &value));
        return value;
    }
    std::string memoThrough(int handle, uint32_t n) {
        std::string text;
        EXPECT_TRUE(dbase::memoGet(handle, n, &text));
        return text;
    }

    int otherTable = -1, otherMemo = -1;
};

TEST_F(SharedFileTest, RecordWritesReachTheOtherHandle) {
    append("a");
    append("b");
    EXPECT_EQ(dbase::recordCount(otherTable), 2);
    EXPECT_EQ(nameThrough(otherTable, 2), "b  ");  // now held in the other's memory

    uint32_t two = 2;
    ASSERT_TRUE(dbase::clearRecord(table));
    ASSERT_TRUE(dbase::putField(table, 0, "new"));
    ASSERT_TRUE(dbase::writeRecord(table, &two, dbase::kWriteOverwrite));
    EXPECT_EQ(nameThrough(otherTable, 2), "new");

    ASSERT_TRUE(dbase::markDeleted(table, 1));
    ASSERT_TRUE(dbase::readRecord(otherTable, 1));
    EXPECT_TRUE(dbase::bufferDeleted(otherTable));

    // And the other way round.
    uint32_t three = 0;
    ASSERT_TRUE(dbase::clearRecord(otherTable));
    ASSERT_TRUE(dbase::putField(otherTable, 0, "c"));
    ASSERT_TRUE(dbase::writeRecord(otherTable, &three, dbase::kWriteAppend));
    EXPECT_EQ(three, 3u);
    EXPECT_EQ(nameOf(3), "c  ");
    EXPECT_EQ(append("d"), 4u);  // the count was brought up to date before appending
    EXPECT_EQ(nameThrough(otherTable, 4), "d  ");
    EXPECT_EQ(errors(), "");
}

TEST_F(SharedFileTest, TableMadeAnewUnderOpenHandlesReadsEmpty) {
    append("a");
    EXPECT_EQ(nameThrough(otherTable, 1), "a  ");
    ASSERT_TRUE(dbase::createTable(dbfPath, {{"name", 'C', 3, 0}, {"note", 'M', 10, 0}}));
    EXPECT_EQ(dbase::recordCount(otherTable), 0);
    EXPECT_FALSE(dbase::readRecord(otherTable, 1));
    EXPECT_EQ(append("x"), 1u);
    EXPECT_EQ(nameThrough(otherTable, 1), "x  ");
}

TEST_F(SharedFileTest, MemoWritesReachTheOtherHandle) {
    uint32_t first = 0;
    ASSERT_TRUE(dbase::memoPut(memo, &first, "old text", dbase::kMemoNew));
    EXPECT_EQ(memoThrough(otherMemo, first), "old text");

    uint32_t same = first;
    ASSERT_TRUE(dbase::memoPut(memo, &same, "new", dbase::kMemoRewrite));
    ASSERT_EQ(same, first);  // rewritten in its own block
    EXPECT_EQ(memoThrough(otherMemo, first), "new");

    uint32_t second = 0;
    ASSERT_TRUE(dbase::memoPut(memo, &second, "second", dbase::kMemoNew));
    EXPECT_EQ(dbase::memoNextFreeBlock(otherMemo), second + 1);
    EXPECT_EQ(memoThrough(otherMemo, second), "second");

    uint32_t third = 0;
    ASSERT_TRUE(dbase::memoPut(otherMemo, &third, "third", dbase::kMemoNew));
    EXPECT_EQ(third, second + 1);  // not over the memo the first handle wrote
    EXPECT_EQ(memoThrough(memo, third), "third");
    EXPECT_EQ(memoThrough(memo, second), "second");
    EXPECT_EQ(errors(), "");
}

// A memo number that points into another memo's blocks (a damaged file): a
// rewrite of the outer memo changes what the inner number reads.
TEST_F(SharedFileTest, RewriteChangesWhatAnOverlappingNumberReads) {
    uint32_t outer = 0;
    ASSERT_TRUE(dbase::memoPut(memo, &outer, std::string(512, 'a') + "tail", dbase::kMemoNew));
    const uint32_t inner = outer + 1;
    EXPECT_EQ(memoThrough(memo, inner), "tail");
    uint32_t same = outer;
    ASSERT_TRUE(dbase::memoPut(memo, &same, std::string(512, 'b') + "end", dbase::kMemoRewrite));
    EXPECT_EQ(memoThrough(memo, inner), "end");
}

}  // namespace
