// Another reader of dBASE III files, Debian's python3-dbfread, reads our table.
#include <gtest/gtest.h>

#include <string>

#include "dbfread.h"
#include "scene_fixture.h"

namespace {

// An empty text is a record without a memo, which prints as null. Nothing is escaped, so the texts
// used here must hold no quotes, backslashes or control characters.
std::string quoted(const std::string& s) { return s.empty() ? "null" : "\"" + s + "\""; }

// One JSON line per record as dbfread::readTable prints it: the 19 values in
// field order, blanks stripped from character fields as dbfread does.
std::string recordLine(const std::string& fcode, std::initializer_list<std::string> parms, const std::string& descrip,
                       const std::string& memo) {
    std::string line = "[\"" + fcode + "\"";
    size_t n = 0;
    // The comma operator counts each parameter as it is added; the next loop fills up to 16 with
    // empty strings.
    for (const std::string& p : parms) line += ", \"" + p + "\"", ++n;
    for (; n < 16; ++n) line += ", \"\"";
    return line + ", \"" + descrip + "\", " + quoted(memo) + "]\n";
}

TEST_F(SceneTableTest, DbfreadReadsTheSchemaAndTheRecords) {
    const std::string python = dbfread::python();
    if (python.empty()) GTEST_SKIP() << "python3 with dbfread (python3-dbfread) is not installed";

    ASSERT_EQ(store(18, "L", {"00", "00", "HR", "9P"}), 1);
    // 4999 characters is the longest text a record keeps. The marked ends show whether the other
    // reader gets it whole.
    std::string memo(4999, 'm');
    memo[0] = '<';
    memo[4998] = '>';
    ASSERT_EQ(store(14, "T", {}, memo), 1);
    ASSERT_EQ(store(15, "@", {"0A", "0K"}, "Hello"), 1);
    const std::string longer = "Hello, a longer text " + std::string(600, '!');
    // At 621 characters the new text no longer fits the 512-byte block of "Hello", so the reader
    // must follow the record to a moved memo.
    scene::currentRecord() = 3;
    ASSERT_EQ(store(15, "@", {"0A", "0K"}, longer, scene::kReplace), 1);
    ASSERT_EQ(store(44, "1B", {"01", "02", "03", "1EKF"}), 1);
    ASSERT_EQ(store(9, "c", {"01"}), 1);
    // Five records were appended; dropping the "1B" one makes the pack rewrite the table and
    // leaves four.
    ASSERT_TRUE(scene::markDeleted(4));
    ASSERT_TRUE(scene::packTable());

    const std::string out = dbfread::readTable(python, scene::tableFilePath(), folder.path());

    // 131 is 0x83, dBASE III with a memo file. The header is 32 + 19 * 32 + 1 = 641 bytes, and a
    // record is the widths' sum of 111 plus the deletion flag, 112.
    std::string expected = "131 4 641 112\n";
    const int widths[19] = {2, 8, 4, 2, 4, 2, 2, 2, 5, 2, 2, 2, 2, 2, 2, 6, 2, 50, 10};
    for (int f = 0; f < 19; ++f)
        expected += std::string(scene::fieldName(f)) + (f == 18 ? " M " : " C ") + std::to_string(widths[f]) + " 0\n";
    expected += recordLine("L", {"00", "00", "HR", "9P"}, "Line:  0, 0, 639, 349", "");
    expected += recordLine("T", {}, "Text:  <" + std::string(34, 'm'), memo);
    expected += recordLine("@", {"0A", "0K"}, "Text XY:  10, 20, " + longer.substr(0, 25), longer);
    expected += recordLine("c", {"01"}, "Color:  Blue", "");
    // A plain truth check, so that a failure prints at most 2000 characters and not both long
    // texts.
    EXPECT_TRUE(out == expected) << "dbfread printed:\n" << out.substr(0, 2000);
}

}  // namespace
