// The record list (scrolling, the line chosen, the line below the last record)
// and the form buttons that change the table: Delete, Move and their failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lister/lister_fixture.h"
#include "lister/record_list.h"
#include "platform/host/key_codes.h"
#include "platform/host/keyboard.h"
#include "platform/host/mouse_driver.h"
#include "support/file_size_limit.h"

namespace {

using lister::EmptyLine;

// Plays scripted clicks, keys and wheel turns into the record list and the record form, then
// checks what was chosen and what the table holds. A test first fills a ScriptedPolls and then
// makes one blocking call, chooseRecord or openDialog, whose polling takes the steps in order;
// finished() shows that no step was left over. The list counts its lines from 0, while the table
// counts its records from 1.
constexpr int32_t kRecords = 55;  // every_command.rip

// A point on line r of the ten shown: lines stand 16 pixels apart from y 48, so line(9) is at y
// 192.
Point line(int r) { return {200, (6 + 2 * r) * 8}; }
// The page points must miss the thumb to scroll. With the list at its top the thumb covers y 54 to
// 61, so kPageUp would land on it there.
constexpr Point kUp{514, 48}, kDown{514, 197}, kPageUp{514, 60}, kPageDown{514, 188}, kClose{298, 226};

// chosen and start count lines from 0. chosen is -1 when the list closes without a choice, and
// kRecords when the line below the last record is taken.
struct ListCase {
    const char* what;
    std::vector<Point> clicks;
    int32_t chosen;
    int32_t top;  // the first line shown when it was chosen; -1 when closed
    EmptyLine emptyLine = EmptyLine::Ignored;
    int32_t start = 0;
};

TEST_F(ListerTest, ListScrollsAndReturnsTheLineClicked) {
    // A page is nine lines, so six clicks ask for 54, more than the last possible top: 55 - 10 =
    // 45, or 46 when the extra line counts.
    const std::vector<Point> toTheEnd(6, kPageDown);
    auto then = [](std::vector<Point> clicks, Point last) {
        clicks.push_back(last);
        return clicks;
    };
    // The choice is the top plus the line clicked: one page down and line(9) give 9 + 9 = 18. Five
    // pages down and one up give 45 - 9 = 36. A start of 55 is past the last index, 54, and falls
    // back to 0.
    const ListCase cases[] = {
        {"a line", {line(3)}, 3, 0},
        {"two lines down", {kDown, kDown, line(0)}, 2, 2},
        {"a page down", {kPageDown, line(9)}, 18, 9},
        {"the last page stops at the last record", then(toTheEnd, line(9)), kRecords - 1, 45},
        {"down at the end does nothing", then(then(toTheEnd, kDown), line(9)), kRecords - 1, 45},
        {"a page up", then(then({kPageDown, kPageDown, kPageDown, kPageDown, kPageDown}, kPageUp), line(0)), 36, 36},
        {"up at the top does nothing", {kUp, line(0)}, 0, 0},
        {"the thumb does nothing", {{514, 57}, line(0)}, 0, 0},
        {"opened at a record", {line(0)}, 20, 20, EmptyLine::Ignored, 20},
        {"a start beyond the list opens at the top", {line(0)}, 0, 0, EmptyLine::Ignored, kRecords},
        {"right click", {{300, 300}}, -1, -1},
        {"Close", {kClose}, -1, -1},
        {"the line below the last means the end", then(toTheEnd, line(9)), kRecords, 46, EmptyLine::MeansEnd},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPolls script;
        for (size_t i = 0; i < c.clicks.size(); ++i) {
            // The cases hold points only, so the right button is told by x 300 on the last click
            // of a case that chooses nothing; kClose, at x 298, stays a left click.
            const bool right = c.chosen < 0 && i + 1 == c.clicks.size() && c.clicks[i][0] == 300;
            script.click(c.clicks[i][0], c.clicks[i][1], right ? 1 : 0);
        }
        EXPECT_EQ(lister::chooseRecord(c.start, c.emptyLine), c.chosen);
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(lister::listerState().listTop, c.top);
    }
}

// The keys and the wheel: Enter takes the highlighted line, Escape closes;
// the pointer moved over a line highlights it.
TEST_F(ListerTest, KeysAndWheelChooseTheHighlightedLine) {
    struct Input {
        uint16_t key = 0;
        int notches = 0;
        Point pointer{-1, -1};
    };
    auto key = [](uint16_t k) { return Input{.key = k}; };
    auto wheel = [](int n) { return Input{.notches = n}; };
    struct Case {
        const char* what;
        std::vector<Input> inputs;
        int32_t chosen, top;
        EmptyLine emptyLine = EmptyLine::Ignored;
    };
    const Case cases[] = {
        {"enter at once takes the first line", {key(keys::kEnter)}, 0, 0},
        {"down twice", {key(keys::kDown), key(keys::kDown), key(keys::kEnter)}, 2, 0},
        {"a page down", {key(keys::kPageDown), key(keys::kEnter)}, 9, 9},
        {"end, then up", {key(keys::kEnd), key(keys::kUp), key(keys::kEnter)}, kRecords - 2, 45},
        {"end, then home", {key(keys::kEnd), key(keys::kHome), key(keys::kEnter)}, 0, 0},
        {"end reaches the line below the last when it means the end",
         {key(keys::kEnd), key(keys::kEnter)}, kRecords, 46, EmptyLine::MeansEnd},
        {"the wheel scrolls and the highlight comes along", {wheel(2), key(keys::kEnter)}, 6, 6},
        {"the wheel up again", {wheel(4), wheel(-1), key(keys::kDown), key(keys::kEnter)}, 13, 9},
        {"the pointer over a line", {Input{.pointer = line(4)}, key(keys::kEnter)}, 4, 0},
        {"escape closes", {key(keys::kDown), key(keys::kEscape)}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the pointer off the list before each case, so that the highlight depends on the
        // case's own input and not on where the pointer stood before.
        mousedrv::injectMotion(600, 300);  // outside the list
        ScriptedPolls script;
        for (const Input& in : c.inputs) {
            script.idle().idle().then([in] {
                if (in.key) bios::pushKey(in.key);
                if (in.notches) mousedrv::injectWheel(in.notches);
                if (in.pointer[0] >= 0) mousedrv::injectMotion(in.pointer[0], in.pointer[1]);
            });
        }
        EXPECT_EQ(lister::chooseRecord(0, c.emptyLine), c.chosen);
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(lister::listerState().listTop, c.top);
    }
}

TEST_F(ListerTest, ThumbStandsWhereTheFirstLineIsInTheList) {
    ScriptedPolls script;
    for (int i = 0; i < 6; ++i) script.click(kPageDown[0], kPageDown[1]);
    // The pixels are read while the list is still open, before the click on Close. The divisor 46
    // is the number of possible tops, 0 to 45.
    script.then([] {
        // top 45 of 55: 45 / 46 x 130 + 54 = 181.2, the thumb 181..188.
        EXPECT_EQ(pixel(514, 181), bgi::BLUE);
        EXPECT_EQ(pixel(514, 188), bgi::BLUE);
        EXPECT_NE(pixel(514, 180), bgi::BLUE);
        EXPECT_NE(pixel(515, 180), bgi::BLUE);
    });
    script.click(kClose[0], kClose[1]);
    EXPECT_EQ(lister::chooseRecord(0), -1);
}

TEST_F(ListerTest, EmptyLinesOfAShortListAreNeverChosen) {
    scene::closeTable();
    ASSERT_TRUE(scene::createTable());
    ASSERT_TRUE(scene::openTable());
    ScriptedPolls script;
    for (const Point& p : {line(0), line(5), kPageDown, line(0), kClose}) script.click(p[0], p[1]);
    EXPECT_EQ(lister::chooseRecord(0), -1);
    EXPECT_TRUE(script.finished());
}

// Gives the first letter of each record's fcode in table order, so index i stands for record i +
// 1. It loads over the current record. An empty fcode would add no letter and shift those after
// it.
std::string fcodes() {
    std::string all;
    for (int32_t n = 1; n <= scene::recordCount(); ++n) {
        scene::clearRecord();
        scene::loadRecord(n);
        all += scene::current().fcode.substr(0, 1);
    }
    return all;
}

TEST_F(ListerTest, DeleteRemovesTheRecord) {
    const std::string before = fcodes();  // "wv*eEgH>c..."
    ScriptedPolls script;
    const Point del = formButton(2, 15, 14);
    script.click(del[0], del[1]);
    openDialog(3);  // Reset Windows
    EXPECT_EQ(scene::recordCount(), kRecords - 1);
    EXPECT_EQ(fcodes(), before.substr(0, 2) + before.substr(3));
    EXPECT_TRUE(lister::listerState().sceneChanged);
}

TEST_F(ListerTest, MovePutsTheRecordBeforeTheOneChosenOrAtTheEnd) {
    const std::string before = fcodes();
    {
        // Set Palette (record 10): the list opens with it on the first line;
        // eight lines up, the first line is record 2.
        ScriptedPolls script;
        script.click(formButton(3, 15, 32)[0], formButton(3, 15, 32)[1]);
        for (int i = 0; i < 8; ++i) script.click(kUp[0], kUp[1]);
        script.click(line(0)[0], line(0)[1]);
        openDialog(10);
        EXPECT_TRUE(script.finished());
    }
    // Record 10, index 9, is taken out and put in at index 1: 1 + 1 + 8 + 45 letters make 55
    // again.
    EXPECT_EQ(fcodes(), before.substr(0, 1) + "Q" + before.substr(1, 8) + before.substr(10));
    EXPECT_EQ(scene::currentRecord(), 2);
    EXPECT_EQ(trimmed(recordAt(2).parm[16]), "0F");
    {
        // The Text Window (record 1) after the last record.
        ScriptedPolls script;
        script.click(formButton(3, 15, 23)[0], formButton(3, 15, 23)[1]);
        // The Move list has the extra line, so the top stops at 46 and line(9) is index 55, the
        // place after the last record.
        for (int i = 0; i < 6; ++i) script.click(kPageDown[0], kPageDown[1]);
        script.click(line(9)[0], line(9)[1]);
        openDialog(1);
        EXPECT_TRUE(script.finished());
    }
    EXPECT_EQ(scene::recordCount(), kRecords);
    EXPECT_EQ(trimmed(recordAt(kRecords).fcode), "w");
    EXPECT_EQ(trimmed(recordAt(1).fcode), "Q");
}

TEST_F(ListerTest, MoveListClosedDrawsTheFormAgain) {
    std::vector<uint8_t> form, again;
    ScriptedPolls script;
    script.then([&] { form = page(0); });
    const Point move = formButton(3), ok = formButton(0);
    script.click(move[0], move[1]).click(kClose[0], kClose[1]);
    script.then([&] { again = page(0); });
    script.click(ok[0], ok[1]);
    const std::string before = fcodes();
    openDialog(18);  // Line
    // Both captures must have run, or two empty pages would compare equal below.
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(fcodes(), before);
    EXPECT_TRUE(form == again) << "the form is not as it was before the Move list";
}

TEST_F(ListerTest, AFailedDeleteOrMoveLeavesTheTableAsItWasAndEndsTheLister) {
    const std::string table = testing_support::readBytes(scene::tableFilePath());
    // The table is rebuilt beside itself; a file size limit below the size it
    // has without a record makes that fail.
    FileSizeLimit limit(table.size() - 200);
    const Point del = formButton(2), move = formButton(3);
    for (bool moving : {false, true}) {
        SCOPED_TRACE(moving ? "move" : "delete");
        // The delete pass leaves closing set; without this reset the move pass could meet that
        // check with the old value.
        lister::listerState() = {};
        ScriptedPolls script;
        // The list opens with record 18 on its first line, so line(5) is record 23 and asks for a
        // real move.
        if (moving) script.click(move[0], move[1]).click(line(5)[0], line(5)[1]);
        else script.click(del[0], del[1]);
        // For the message box (typed ahead, the Move list would take it).
        script.then([] { bios::pushKey(*keys::biosCodeForName("enter")); });
        openDialog(18);
        EXPECT_TRUE(script.finished());
        EXPECT_TRUE(lister::listerState().closing);
        EXPECT_EQ(testing_support::readBytes(scene::tableFilePath()), table);
    }
}

}  // namespace
