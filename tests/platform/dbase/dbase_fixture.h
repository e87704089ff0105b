// A small table (a 3-character field and a memo field) in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/dbase/dbase_library.h"
#include "platform/dbase/dbase_memo.h"
#include "platform/dbase/dbase_table.h"
#include "platform/dbase/table_error_log.h"
#include "support/temp_folder.h"

// The tests share one table handle, one memo handle and the table's record buffer, so append and
// nameOf change what a later getField returns.
class DbaseTest : public ::testing::Test {
protected:
    // The log path is set first, so that a failure while creating or opening lands in this
    // folder's log. A failed ASSERT leaves SetUp, and GoogleTest then skips the test body but
    // still calls TearDown.
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        dbase::setErrorLog(folder.file("ERRORS.LOG"));
        dbase::startup(dbase::kDefaultFileLimit);
        dbfPath = folder.file("T.DBF");
        dbtPath = folder.file("T.DBT");
        ASSERT_TRUE(dbase::createTable(dbfPath, {{"name", 'C', 3, 0}, {"note", 'M', 10, 0}}));
        ASSERT_TRUE(dbase::createMemo(dbtPath));
        table = dbase::openTable(dbfPath);
        memo = dbase::openMemo(dbtPath);
        ASSERT_GE(table, 0);
        ASSERT_GE(memo, 0);
    }
    // Runs while the folder member still exists, so the files are let go before their folder is.
    void TearDown() override {
        dbase::shutdown();
        dbase::setErrorLog("");
    }

    // Fills field 0 only, so the memo cell stays blank. The result is the new record's number, 1
    // for the first.
    uint32_t append(const std::string& name) {
        uint32_t n = 0;
        EXPECT_TRUE(dbase::clearRecord(table));
        EXPECT_TRUE(dbase::putField(table, 0, name));
        EXPECT_TRUE(dbase::writeRecord(table, &n, dbase::kWriteAppend));
        return n;
    }
    // The value has the full field width: a record appended as "x" reads "x  ".
    std::string nameOf(uint32_t n) {
        std::string value;
        EXPECT_TRUE(dbase::readRecord(table, n));
        EXPECT_TRUE(dbase::getField(table, 0, &value));
        return value;
    }
    std::string dbf() const { return testing_support::readBytes(dbfPath); }
    std::string dbt() const { return testing_support::readBytes(dbtPath); }
    std::string errors() const { return testing_support::readBytes(folder.file("ERRORS.LOG")); }

    testing_support::TempFolder folder;
    std::string dbfPath, dbtPath;
    int table = -1, memo = -1;
};

// The top byte is widened before its shift, because 0x80 << 24 does not fit an int.
inline uint32_t le32At(const std::string& bytes, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline uint32_t le16At(const std::string& bytes, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return p[0] | (p[1] << 8);
}
