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
// pack and moves, through the handles given: field 0 holds a name, the last
// field the memo.
void runOperations(int table, int memo, uint32_t count) {
    const int note = static_cast<int>(dbase::tableFields(table).size()) - 1;
    for (uint32_t n = 1; n <= count; ++n) {
        uint32_t number = 0, record = 0;
        ASSERT_TRUE(dbase::clearRecord(table));
        ASSERT_TRUE(dbase::putField(table, 0, nameFor(n)));
        if (n % 3 == 0) {
            ASSERT_TRUE(dbase::memoPut(memo, &number, memoText(n), dbase::kMemoNew));
            ASSERT_TRUE(dbase::putMemoNumber(table, note, number));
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
        ASSERT_TRUE(dbase::getMemoNumber(table, note, &number));
        ASSERT_TRUE(dbase::memoPut(memo, &number, n == 6 ? std::string(1500, 'L') : "short", dbase::kMemoRewrite));
        ASSERT_TRUE(dbase::putMemoNumber(table, note, number));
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
    const int note = static_cast<int>(dbase::tableFields(table).size()) - 1;
    std::vector<std::string> texts;
    for (uint32_t n = 1; n <= dbase::recordCount(table); ++n) {
        uint32_t number = 0;
        std::string text;
        EXPECT_TRUE(dbase::readRecord(table, n));
        EXPECT_TRUE(dbase::getMemoNumber(table, note, &number));
        if (number != 0) {
            EXPECT_TRUE(dbase::memoGet(memo, number, &text));
        }
        texts.push_back(text);
    }
    return texts;
}

// A small table, and one large enough for the table in memory to pack its
// records on the way.
TEST_F(DbaseTest, ATableInMemoryEndsAsTheFileWould) {
    std::vector<dbase::FieldSpec> wide = {{"name", 'C', 3, 0}};
    for (const char* name : {"a", "b", "c", "d"}) wide.push_back({name, 'C', 250, 0});
    wide.push_back({"note", 'M', 10, 0});
    struct Case {
        const char* name;
        std::vector<dbase::FieldSpec> fields;
        uint32_t count;
    };
    const Case cases[] = {{"small", dbase::tableFields(table), 300}, {"packed on the way", wide, 9000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dbf = folder.file(std::string(c.name) + ".DBF");
        const std::string dbt = folder.file(std::string(c.name) + ".DBT");
        ASSERT_TRUE(dbase::createTable(dbf, c.fields));
        ASSERT_TRUE(dbase::createMemo(dbt));
        const int fileTable = dbase::openTable(dbf), fileMemo = dbase::openMemo(dbt);
        const int memoryTable = dbase::createTableInMemory("M.DBF", c.fields);
        const int memoryMemo = dbase::createMemoInMemory("M.DBT");
        ASSERT_TRUE(fileTable >= 0 && fileMemo >= 0 && memoryTable >= 0 && memoryMemo >= 0);
        runOperations(fileTable, fileMemo, c.count);
        runOperations(memoryTable, memoryMemo, c.count);

        std::string bytes;
        ASSERT_TRUE(dbase::tableFileBytes(memoryTable, &bytes));
        EXPECT_TRUE(bytes == testing_support::readBytes(dbf));
        EXPECT_EQ(memoTexts(memoryTable, memoryMemo), memoTexts(fileTable, fileMemo));
        EXPECT_EQ(dbase::memoNextFreeBlock(memoryMemo), dbase::memoNextFreeBlock(fileMemo));
        for (int handle : {fileTable, memoryTable}) dbase::closeTable(handle);
        for (int handle : {fileMemo, memoryMemo}) dbase::closeMemo(handle);
    }
    EXPECT_EQ(errors(), "");
}

}  // namespace
