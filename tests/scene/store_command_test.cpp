/*
 * Checks what storing a command does with the shared current record: it builds the description
 * from kind, parameters and text, writes the fields, and keeps the text in the memo file. A store
 * either appends, which makes the new record current, or replaces the record whose number is in
 * memory. Most tests store, clear the buffers and load again, so they see what the table holds and
 * not what memory still held. The later ones follow the memo blocks: when a text stays in place,
 * when it moves, and that a failed store takes none.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/dbase/dbase_memo.h"
#include "scene/command_descriptions.h"
#include "scene/scene_table.h"
#include "scene/store_command.h"
#include "scene_fixture.h"

namespace {

// The parameter list only refers to its strings and does not own them, so a case is to be used
// while the array it was written in is alive.
struct DescriptionCase {
    int kind;
    std::initializer_list<std::string> parms;  // parm1, parm2, ...
    std::string text;
    std::string expected;
};

// s must not be longer than width: the subtraction is unsigned and would wrap to a huge count.
std::string padded(const std::string& s, size_t width) { return s + std::string(width - s.size(), ' '); }

// Each description is stored, then read back from the table, so the field width
// and padding are checked along with the text.
TEST_F(SceneTableTest, DescriptionsAreExact) {
    // Longer than the 35 characters of text that a description shows.
    const std::string forty(40, 'x');
    // Values are two base-36 digits: "HR" is 17 * 36 + 27 = 639 and "9P" is 9 * 36 + 25 = 349. A
    // description need not show every parameter or keep their order: Line Style prints the third
    // before the second, and Bezier skips the third to the sixth and the ninth.
    const DescriptionCase cases[] = {
        {18, {"00", "00", "HR", "9P"}, "", "Line:  0, 0, 639, 349"},
        {15, {"0A", "0K"}, "Hello", "Text XY:  10, 20, Hello"},
        {9, {"0F"}, "", "Color:  White"},
        {9, {"0E"}, "", "Color:  Yellow"},
        {9, {"0K"}, "", "Color:  20"},  // beyond the colour names: the number
        {53, {}, "Hello\n", "Text data:  Hello"},
        {53, {}, forty, "Text data:  " + std::string(35, 'x')},
        {32, {"00", "1EKF", "01"}, "", "Line Style:  0, 1, 65535"},
        {16, {"07", "00", "01"}, "", "Font Style:  Triplex, 0, 1"},
        {16, {"0C", "00", "01"}, "", "Font Style:  12, 0, 1"},  // beyond the font names
        {16, {"0A", "01", "04"}, "", "Font Style:  Bold, 1, 4"},
        {11, {"0C", "3F"}, "", "One Palette:  LRed, 123"},
        {25, {"01", "02", "03", "04"}, "", "Oval Arc:  1, 2, sang=3, eang4"},
        {28, {"01", "02", "03", "04", "05", "06", "07", "08", "10"}, "", "Bezier:  1, 2, 7, 8"},
        {31, {"0A", "0B", "0D"}, "", "Fill:  10, 11, LMagenta"},
        {33, {"01", "03"}, "", "Fill Style:  1, Cyan"},
        // One-character fields decode as their digit times 36.
        {38, {"1"}, "centred line", "Region Text:  36, centred line"},
        {47, {"0", "000"}, "$Q$", "Query:  0, $Q$"},
        {35, {"01", "00", "00", "0A", "0A", "1", "0", "00000"}, "HELP", "Mouse:  1, 0, 0, 10, 36"},
        {43, {"00", "00", "00", "1", "00"}, "STAR.ICN", "Load Icon:  0, 0, 0, 1, STAR.ICN"},
        {43, {"ZZ", "ZZ", "ZZ", "1", "00"}, std::string(20, 'n'),
         std::string("Load Icon:  1295, 1295, 1295, 1, nnnnnnnnnnnnnnnnnnnn").substr(0, 50)},
        {48, {"00", "01", "02", "03", "00", "0A"}, "", "Copy Region:  0, 1, 2, 3, dest=10"},
        {45, {"HR", "9P", "HR", "9P", "00", "0", "0"}, "<>OK<>ok", "Button:  639, 349, 639, 349, <>OK<>ok"},
        {3, {}, "", "Reset Windows"},
        {34, {"FF"}, "", "Fill Pattern:  Custom"},
        {52, {}, "", "End Rip:"},
        // Lower case is no MegaNum digit: "hr" is 0, not 639.
        {13, {"hr", "9P"}, "", "Move:  0, 349"},
        {54, {"05"}, "0000HR009P", "Polyline:  5"},
        {55, {}, std::string("$Z|weird") + std::string(40, '.'), "Unknown:  $Z|weird" + std::string(27, '.')},
        // A description ends at a NUL byte of the text.
        {14, {}, std::string("ab\0cd", 5), "Text:  ab"},
    };
    for (const DescriptionCase& c : cases) {
        // All cases are stored under the code "L", which shows that the description is chosen by
        // the kind number and not by the code.
        ASSERT_EQ(store(c.kind, "L", c.parms, c.text), 1) << c.expected;
        // In memory the description has no padding; the blanks up to 50 appear only once it is
        // read from the table.
        EXPECT_EQ(scene::current().descrip, c.expected) << "kind " << c.kind;
        scene::clearRecord();
        // An append sets the current record number and clearing keeps it, so this loads the record
        // just stored.
        ASSERT_TRUE(scene::loadRecord(scene::currentRecord()));
        EXPECT_EQ(scene::current().descrip, padded(c.expected, 50)) << "kind " << c.kind;
    }
    EXPECT_EQ(errorLog(), "");
}

TEST_F(SceneTableTest, LongDescriptionsAreCutToTheField) {
    ASSERT_EQ(store(45, "1U", {"ZZ", "ZZ", "ZZ", "ZZ"}, std::string(20, 'a')), 1);
    // "Button:  " and four times "1295, " take 9 + 24 = 33 characters, so 17 of the 20 letters fit
    // into 50.
    EXPECT_EQ(scene::current().descrip, ("Button:  1295, 1295, 1295, 1295, " + std::string(20, 'a')).substr(0, 50));
}

// A kind without a row is no error: the store succeeds and writes the description as it finds it,
// blanks after a clear or whatever the caller put there.
TEST_F(SceneTableTest, KindOutsideTheTableKeepsTheDescription) {
    for (int kind : {0, 56, -3}) {
        ASSERT_EQ(store(kind, "L", {"01", "02", "03", "04"}), 1);
        EXPECT_EQ(scene::current().descrip, std::string(50, ' ')) << kind;
    }
    scene::clearRecord();
    scene::current().descrip = "kept as given";
    ASSERT_EQ(scene::storeCommand(scene::CommandKind{99}, scene::kAppend), 1);
    scene::clearRecord();
    ASSERT_TRUE(scene::loadRecord(scene::currentRecord()));
    EXPECT_EQ(scene::current().descrip, padded("kept as given", 50));
}

// Follows the buffers through a store and a load. Storing strips the padding from parm1 to parm15
// in memory, while loading brings each field back at its full width.
TEST_F(SceneTableTest, StoreTrimsParmsButNotFcodeOrParm16AndStoresTheSameTwice) {
    scene::clearRecord();
    scene::current().fcode = "c";
    scene::current().parm[1] = "0F";
    scene::current().parm[16] = "1";
    ASSERT_EQ(scene::storeCommand(scene::CommandKind::Color, scene::kAppend), 1);
    EXPECT_EQ(scene::current().fcode, "c");
    EXPECT_EQ(scene::current().parm[1], "0F");
    // Clearing had filled this with blanks; the store trimmed it to nothing.
    EXPECT_EQ(scene::current().parm[2], "");
    EXPECT_EQ(scene::current().parm[15], "");
    EXPECT_EQ(scene::current().parm[16], "1");

    scene::clearRecord();
    ASSERT_TRUE(scene::loadRecord(1));
    EXPECT_EQ(scene::current().fcode, "c ");
    EXPECT_EQ(scene::current().parm[1], "0F      ");
    EXPECT_EQ(scene::current().parm[16], "1 ");
    EXPECT_EQ(scene::current().parm[16].size(), 2u);

    // The loaded buffers, stored again, give the same record.
    ASSERT_EQ(scene::storeCommand(scene::CommandKind::Color, scene::kAppend), 1);
    // Copies are needed here, as current() is one shared record that the next clear or load
    // overwrites.
    scene::CommandRecord first = scene::current();
    scene::clearRecord();
    ASSERT_TRUE(scene::loadRecord(1));
    scene::CommandRecord a = scene::current();
    ASSERT_TRUE(scene::loadRecord(2));
    scene::CommandRecord b = scene::current();
    EXPECT_EQ(a.fcode, b.fcode);
    for (int p = 1; p <= 16; ++p) EXPECT_EQ(a.parm[p], b.parm[p]) << p;
    EXPECT_EQ(a.descrip, b.descrip);
    // Built from the loaded "0F      ", so the padding does not disturb decoding.
    EXPECT_EQ(first.descrip, "Color:  White");
}

TEST_F(SceneTableTest, AppendSetsCurrentRecordAndReplaceKeepsTheCount) {
    ASSERT_EQ(store(18, "L", {"00", "00", "01", "01"}), 1);
    ASSERT_EQ(store(18, "L", {"00", "00", "02", "02"}), 1);
    ASSERT_EQ(store(18, "L", {"00", "00", "03", "03"}), 1);
    EXPECT_EQ(scene::currentRecord(), 3);
    EXPECT_EQ(scene::recordCount(), 3);

    // Chooses the record to replace. The helper clears the fields but not this number.
    scene::currentRecord() = 2;
    ASSERT_EQ(store(19, "R", {"0A", "0A", "0B", "0B"}, "", scene::kReplace), 1);
    EXPECT_EQ(scene::currentRecord(), 2);
    EXPECT_EQ(scene::recordCount(), 3);
    const char* expected[] = {"Line:  0, 0, 1, 1", "Rectangle:  10, 10, 11, 11", "Line:  0, 0, 3, 3"};
    for (int n = 1; n <= 3; ++n) {
        scene::clearRecord();
        ASSERT_TRUE(scene::loadRecord(n));
        EXPECT_EQ(scene::current().descrip, padded(expected[n - 1], 50));
    }
}

// A command without text must not use up a memo block. The file size would show written bytes, the
// next free block a reserved one.
TEST_F(SceneTableTest, CommandWithoutTextWritesNothingToTheMemoFile) {
    struct stat before {}, after {};
    ASSERT_EQ(::stat(scene::memoFilePath().c_str(), &before), 0);
    ASSERT_EQ(store(18, "L", {"00", "00", "01", "01"}), 1);
    ASSERT_EQ(::stat(scene::memoFilePath().c_str(), &after), 0);
    EXPECT_EQ(after.st_size, before.st_size);
    // Block 0 is the memo file's header, so 1 means that no text has been stored yet.
    EXPECT_EQ(dbase::memoNextFreeBlock(scene::memoHandle()), 1u);
}

// The limit cuts and does not refuse: both stores return 1 and both records read back the same
// 4999 characters. The marked first and last letters catch a text shifted or cut by one.
TEST_F(SceneTableTest, TextOf4999CharactersIsKeptAndLongerTextIsCut) {
    std::string text(4999, 'q');
    text[0] = 'A';
    text[4998] = 'Z';
    ASSERT_EQ(store(14, "T", {}, text), 1);
    ASSERT_EQ(store(14, "T", {}, text + "overflow"), 1);
    for (int n = 1; n <= 2; ++n) {
        scene::clearRecord();
        ASSERT_TRUE(scene::loadRecord(n));
        EXPECT_EQ(scene::current().longText, text) << n;
    }
}

TEST_F(SceneTableTest, ReplaceRewritesTheMemoInPlaceOrMovesALongerOne) {
    ASSERT_EQ(store(14, "T", {}, "short"), 1);
    ASSERT_EQ(store(14, "T", {}, "second record"), 1);
    // Each of the two short texts takes one block, in the order they were stored.
    const uint32_t firstMemo = 1, secondMemo = 2;
    scene::clearRecord();
    ASSERT_TRUE(scene::loadRecord(1));
    ASSERT_EQ(scene::currentMemoNumber(), firstMemo);

    // Still fits its block: same memo number.
    scene::currentRecord() = 1;
    // 500 characters still fit one 512-byte block together with the end mark.
    scene::current().longText = std::string(500, 'm');
    ASSERT_EQ(scene::storeCommand(scene::CommandKind::Text, scene::kReplace), 1);
    EXPECT_EQ(scene::currentMemoNumber(), firstMemo);

    // Longer than its block: moved to the end, the record follows it.
    std::string longer(3000, 'L');
    // 3000 characters need several blocks, and block 2 belongs to the second record, so the text
    // cannot grow in place. The first free block is 3.
    scene::current().longText = longer;
    ASSERT_EQ(scene::storeCommand(scene::CommandKind::Text, scene::kReplace), 1);
    EXPECT_EQ(scene::currentMemoNumber(), 3u);

    scene::clearRecord();
    ASSERT_TRUE(scene::loadRecord(1));
    EXPECT_EQ(scene::current().longText, longer);
    EXPECT_EQ(scene::current().descrip, padded("Text:  " + std::string(35, 'L'), 50));
    // The neighbour is read again to show that neither rewrite touched its block.
    scene::clearRecord();
    ASSERT_TRUE(scene::loadRecord(2));
    EXPECT_EQ(scene::currentMemoNumber(), secondMemo);
    EXPECT_EQ(scene::current().longText, "second record");
}

// On a replace, an empty text means "leave the text alone" and does not erase it. The other fields
// are still rewritten, as parm1 shows.
TEST_F(SceneTableTest, ReplaceWithoutTextKeepsTheMemoReference) {
    ASSERT_EQ(store(15, "@", {"00", "00"}, "kept text"), 1);
    scene::currentRecord() = 1;
    ASSERT_EQ(store(15, "@", {"0A", "0A"}, "", scene::kReplace), 1);
    scene::clearRecord();
    ASSERT_TRUE(scene::loadRecord(1));
    EXPECT_EQ(scene::current().longText, "kept text");
    EXPECT_EQ(scene::current().parm[1], "0A      ");
}

// The memo rewritten is the replaced record's own, even when the memo number in
// memory was left behind by another record.
TEST_F(SceneTableTest, ReplaceNeverOverwritesAnotherRecordsMemo) {
    ASSERT_EQ(store(14, "T", {}, "first"), 1);
    ASSERT_EQ(store(14, "T", {}, "second"), 1);
    ASSERT_EQ(store(18, "L", {"00", "00", "01", "01"}), 1);
    scene::clearRecord();
    ASSERT_TRUE(scene::loadRecord(2));  // memo number in memory: the second's
    scene::currentRecord() = 3;         // replace the line, which has no memo
    // Neither load nor clear resets the number to the line's, so 2 is still in memory. Trusting it
    // would write "third" over "second"; the store has to go by the reference in record 3, which
    // is empty, and take a new block.
    ASSERT_EQ(store(14, "T", {}, "third", scene::kReplace), 1);

    const char* texts[] = {"first", "second", "third"};
    for (int n = 1; n <= 3; ++n) {
        scene::clearRecord();
        ASSERT_TRUE(scene::loadRecord(n));
        EXPECT_EQ(scene::current().longText, texts[n - 1]) << n;
    }
}

// Covers a number past the end, number 0, an unknown mode and a closed table. Each returns -1.
TEST_F(SceneTableTest, FailedStoresChangeNothingAndAreLogged) {
    ASSERT_EQ(store(18, "L", {"00", "00", "01", "01"}), 1);
    scene::currentRecord() = 5;
    EXPECT_EQ(store(14, "T", {}, "never", scene::kReplace), -1);
    scene::currentRecord() = 0;
    EXPECT_EQ(store(14, "T", {}, "never", scene::kReplace), -1);
    EXPECT_EQ(store(14, "T", {}, "never", 7), -1);
    EXPECT_EQ(scene::recordCount(), 1);
    // Still the first block: the target and the mode must be checked before the text is written,
    // or each failure would leave an unused memo behind.
    EXPECT_EQ(dbase::memoNextFreeBlock(scene::memoHandle()), 1u);

    // With the table closed the store has no file to write to, and the log gets a "bad handle"
    // line. Reopening shows that the one good record is unharmed.
    scene::closeTable();
    EXPECT_EQ(store(18, "L", {"00", "00", "01", "01"}), -1);
    ASSERT_TRUE(scene::openTable());
    EXPECT_EQ(scene::recordCount(), 1);

    std::string log = errorLog();
    EXPECT_NE(log.find("no record 5"), std::string::npos) << log;
    EXPECT_NE(log.find("unknown mode 7"), std::string::npos) << log;
    EXPECT_NE(log.find("bad handle"), std::string::npos) << log;
}

}  // namespace
