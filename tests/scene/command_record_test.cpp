/*
 * Drives the scene table through its one shared current record: a store writes that record to the
 * table, a load fills it from there, and clearing puts blanks in it. Because the buffers are
 * shared, the tests clear them before a load whenever leftovers could pass for loaded data.
 * Changes to the whole table, such as packing, bulk storing, deleting and creating, are checked by
 * record counts, by texts read back and by what reaches the error log. The lock tests stand apart
 * from the fixture: they choose their own table folder, use a second process as the rival, and set
 * the folder back to "." at the end.
 */
#include "scene/scene_table.h"
#include "scene/table_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scene_fixture.h"
#include "support/temp_folder.h"

namespace {

// Record number and memo number are not part of what is cleared. Callers count on that when they
// clear the record, fill it anew and then replace the record they had chosen.
TEST_F(SceneTableTest, ClearGivesBlanksOfEachFieldWidthAndKeepsTheNumbers) {
    scene::current().longText = "old text";
    scene::current().descrip = "x";
    scene::currentRecord() = 7;
    scene::currentMemoNumber() = 3;
    scene::clearRecord();
    const scene::CommandRecord& r = scene::current();
    EXPECT_EQ(r.fcode, "  ");
    // Entry 0 is a filler, as parameters are counted from 1.
    const size_t widths[17] = {0, 8, 4, 2, 4, 2, 2, 2, 5, 2, 2, 2, 2, 2, 2, 6, 2};
    for (int p = 1; p <= 16; ++p) EXPECT_EQ(r.parm[p], std::string(widths[p], ' ')) << "parm" << p;
    EXPECT_EQ(r.descrip, std::string(50, ' '));
    EXPECT_EQ(r.longText, "");
    EXPECT_EQ(scene::currentRecord(), 7);
    EXPECT_EQ(scene::currentMemoNumber(), 3u);
}

// A record without a memo leaves longText untouched on load, so the text of record 1 is still
// there after record 2 is loaded. Only clearing first gives the true, empty text.
TEST_F(SceneTableTest, LoadKeepsTheOldTextUnlessClearedFirst) {
    ASSERT_EQ(store(14, "T", {}, "with text"), 1);
    ASSERT_EQ(store(9, "c", {"0F"}), 1);

    scene::clearRecord();
    ASSERT_TRUE(scene::loadRecord(1));
    ASSERT_EQ(scene::current().longText, "with text");
    ASSERT_TRUE(scene::loadRecord(2));
    EXPECT_EQ(scene::current().fcode, "c ");
    EXPECT_EQ(scene::current().parm[1], "0F      ");
    // The memo number does follow the load: 0 says that this record has no text, whatever longText
    // still holds.
    EXPECT_EQ(scene::currentMemoNumber(), 0u);
    EXPECT_EQ(scene::current().longText, "with text");

    scene::clearRecord();
    ASSERT_TRUE(scene::loadRecord(2));
    EXPECT_EQ(scene::current().longText, "");
}

// Each record as loadClearedRecord gives it: a record without a text leaves
// none from the one before.
TEST_F(SceneTableTest, RecordsAreLoadedOneAfterTheOtherAsEachAloneIs) {
    ASSERT_EQ(store(14, "T", {}, "with text"), 1);
    ASSERT_EQ(store(9, "c", {"0F"}), 1);
    ASSERT_EQ(store(14, "T", {}, "more"), 1);
    std::vector<std::string> seen, expected;
    // The default argument is evaluated at each call, so shown() describes the current record of
    // that moment.
    auto shown = [](const scene::CommandRecord& r = scene::current()) {
        return std::to_string(scene::currentMemoNumber()) + "|" + r.fcode + "|" + r.parm[1] + "|" + r.descrip + "|" +
               r.longText;
    };
    // The expected lines come from clearing and loading each record alone; loadRecords must then
    // hand over the same three in the same order.
    for (int32_t n = 1; n <= 3; ++n) {
        ASSERT_TRUE(scene::loadClearedRecord(n));
        expected.push_back(std::to_string(n) + ":" + shown());
    }
    scene::current().longText = "left over";
    // The record handed over, and the current record left as the last one.
    ASSERT_TRUE(scene::loadRecords([&](int32_t n, const scene::CommandRecord& record) {
        seen.push_back(std::to_string(n) + ":" + shown(record));
    }));
    EXPECT_EQ(seen, expected);
    EXPECT_EQ("3:" + shown(), expected.back());

    scene::closeTable();
    // With the table closed the call fails before the callback is reached even once.
    EXPECT_FALSE(scene::loadRecords([](int32_t, const scene::CommandRecord&) { ADD_FAILURE() << "a record of no table"; }));
}

TEST_F(SceneTableTest, LoadOfAMissingRecordFailsAndLogs) {
    ASSERT_EQ(store(9, "c", {"0F"}), 1);
    scene::clearRecord();
    // A marker no load would produce: if it survives, the failed load left the buffers alone.
    scene::current().fcode = "zz";
    // With one record stored, 0 and -1 lie below the first number and 2 lies just past the last.
    // Each failure adds one line to the log, hence the three line ends counted below.
    for (int n : {0, 2, -1}) {
        EXPECT_FALSE(scene::loadRecord(n)) << n;
        EXPECT_EQ(scene::current().fcode, "zz");
    }
    std::string log = errorLog();
    EXPECT_NE(log.find("no record 2"), std::string::npos) << log;
    // One line per error: date, time, operation, file, reason.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3);
    EXPECT_NE(log.find("QUORVA.DBF"), std::string::npos);
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(log[0]))) << log;
}

// Marking alone does not change the count, which stays at 4. Packing drops records 2 and 4, so
// "three" moves from number 3 to 2 and must take its text along.
TEST_F(SceneTableTest, DeleteAndPackRenumberTheRecordsWithTheirTexts) {
    for (const char* text : {"one", "two", "three", "four"}) ASSERT_EQ(store(14, "T", {}, text), 1);
    EXPECT_TRUE(scene::markDeleted(2));
    EXPECT_TRUE(scene::markDeleted(4));
    EXPECT_EQ(scene::recordCount(), 4);
    EXPECT_TRUE(scene::packTable());
    ASSERT_EQ(scene::recordCount(), 2);
    const char* kept[] = {"one", "three"};
    for (int n = 1; n <= 2; ++n) {
        scene::clearRecord();
        ASSERT_TRUE(scene::loadRecord(n));
        EXPECT_EQ(scene::current().longText, kept[n - 1]);
    }
    // The packed table goes on taking records and survives a reopen.
    ASSERT_EQ(store(14, "T", {}, "five"), 1);
    // Two records were kept, so the append gets number 3.
    EXPECT_EQ(scene::currentRecord(), 3);
    scene::closeTable();
    ASSERT_TRUE(scene::openTable());
    EXPECT_EQ(scene::recordCount(), 3);
    scene::clearRecord();
    ASSERT_TRUE(scene::loadRecord(3));
    EXPECT_EQ(scene::current().longText, "five");
    EXPECT_FALSE(scene::markDeleted(4));
    EXPECT_NE(errorLog().find("no record 4"), std::string::npos);
    // The pack's side file must not remain beside the table.
    EXPECT_FALSE(std::filesystem::exists(scene::tableFilePath() + ".pack"));
}

TEST_F(SceneTableTest, BulkStoreKeepsEveryRecordAndText) {
    // Stores between begin and end must behave like single ones: each returns 1 and numbers its
    // record at once.
    scene::beginBulkStore();
    for (int i = 1; i <= 3000; ++i) {
        // Every third record is a text command with a memo, the others have none, so 3000 records
        // carry 1000 texts.
        ASSERT_EQ(store(i % 3 ? 18 : 14, "L", {"00", "00", "01", "01"}, i % 3 ? "" : "text " + std::to_string(i)), 1);
        ASSERT_EQ(scene::currentRecord(), i);
        if (i == 1500) {
            // Reading in the middle of a bulk store must already find the record just written.
            // 1500 is a multiple of 3, so it has a text to check.
            scene::clearRecord();
            ASSERT_TRUE(scene::loadRecord(1500));
            EXPECT_EQ(scene::current().longText, "text 1500");
        }
    }
    EXPECT_TRUE(scene::endBulkStore());
    // Closing and reopening makes the checks below read what reached the files, not what was held
    // in memory.
    scene::closeTable();
    ASSERT_TRUE(scene::openTable());
    ASSERT_EQ(scene::recordCount(), 3000);
    // 1 and 2999 are not multiples of 3 and must come back without a text; 3000 must have its own.
    for (int n : {1, 2999, 3000}) {
        scene::clearRecord();
        ASSERT_TRUE(scene::loadRecord(n));
        EXPECT_EQ(scene::current().longText, n % 3 ? "" : "text " + std::to_string(n)) << n;
    }
    EXPECT_EQ(errorLog(), "");
}

// The first call works on the open table: it closes it and removes both files. The second finds
// nothing to remove, which is not an error.
TEST_F(SceneTableTest, DeletingTheTableTwiceReportsNothing) {
    scene::deleteTable();
    EXPECT_FALSE(scene::tableOpen());
    EXPECT_FALSE(std::filesystem::exists(scene::tableFilePath()));
    EXPECT_FALSE(std::filesystem::exists(scene::memoFilePath()));
    scene::deleteTable();
    EXPECT_EQ(errorLog(), "");
}

TEST_F(SceneTableTest, OpeningAMissingTableFailsAndLogs) {
    scene::deleteTable();
    EXPECT_FALSE(scene::openTable());
    EXPECT_FALSE(scene::tableOpen());
    EXPECT_NE(errorLog().find("open table"), std::string::npos) << errorLog();
}

// Creating over an open table closes it and leaves it closed, so it has to be opened again before
// use.
TEST_F(SceneTableTest, CreateEmptiesAnExistingTable) {
    ASSERT_EQ(store(14, "T", {}, "old"), 1);
    ASSERT_TRUE(scene::createTable());
    EXPECT_FALSE(scene::tableOpen());
    ASSERT_TRUE(scene::openTable());
    EXPECT_EQ(scene::recordCount(), 0);
}

// Exit code of a child process that tries to take the lock of `folder`.
int lockFromAnotherProcess(const std::string& folder) {
    pid_t child = fork();
    // The child reports through its exit code: 0 for a lock taken, 1 for a refusal that names
    // another Quorva, 2 for any other failure.
    if (child == 0) {
        scene::setTableFolder(folder);
        std::string error;
        bool locked = scene::lockTableFolder(&error);
        // _exit skips the exit handlers and stream buffers copied from the parent, so the child
        // does not print or clean up on the test runner's behalf.
        _exit(locked ? 0 : (error.find("another Quorva") != std::string::npos ? 1 : 2));
    }
    int status = 0;
    waitpid(child, &status, 0);
    // -1 stands for a child that ended without an exit code, for example by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TableFolderLock, SecondProcessIsRefusedWhileTheLockIsHeld) {
    testing_support::TempFolder folder;
    scene::setTableFolder(folder.path());
    std::string error;
    ASSERT_TRUE(scene::lockTableFolder(&error)) << error;
    EXPECT_EQ(lockFromAnotherProcess(folder.path()), 1);

    // The lock is on the folder, so it outlives the table files being made anew.
    ASSERT_TRUE(scene::createTable());
    scene::deleteTable();
    ASSERT_TRUE(scene::createTable());
    EXPECT_EQ(lockFromAnotherProcess(folder.path()), 1);

    scene::unlockTableFolder();
    EXPECT_EQ(lockFromAnotherProcess(folder.path()), 0);
    // The table files have to go first, so that whatever is still in the folder could only come
    // from the lock.
    scene::deleteTable();
    // No file of its own is left behind.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    // The table folder is one setting for the whole process; later tests must not inherit this
    // one.
    scene::setTableFolder(".");
}

TEST(TableFolderLock, MissingFolderGivesAMessage) {
    testing_support::TempFolder folder;
    scene::setTableFolder(folder.file("gone"));
    std::string error;
    EXPECT_FALSE(scene::lockTableFolder(&error));
    EXPECT_NE(error.find("gone"), std::string::npos) << error;
    // The message has to stay on one line.
    EXPECT_EQ(error.find('\n'), std::string::npos);
    scene::setTableFolder(".");
}

}  // namespace
