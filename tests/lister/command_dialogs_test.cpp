// Every command's edit dialog on a record of its kind: where its box and
// buttons stand, that Ok stores the record as it was, and what typed values
// become.
#include <gtest/gtest.h>

#include <string>

#include "lister/lister_fixture.h"
#include "scene/meganum.h"

namespace {

// The records of every_command.rip in order: the command and the bottom row of
// its dialog's box (the button dialog's box alone starts at column 9).
struct DialogCase {
    // Compared with the record's fcode after its trailing blanks are cut. Case counts: "c" and "C"
    // are different commands.
    const char* fcode;
    // Places the buttons: formButton puts them two rows above this one. For "C" the value 23 gives
    // row 21, so Ok is clicked at y = 21 * 8 - 6 = 162.
    int boxBottom;
    int boxLeft = 15;
};

// The position here is the record number less one, so a record added to or moved in
// every_command.rip needs the same change here.
constexpr DialogCase kEveryDialog[] = {
    {"w", 23},  {"v", 20},  {"*", 14},  {"e", 14},  {"E", 14},  {"g", 20},  {"H", 14},  {">", 14},
    {"c", 17},  {"Q", 32},  {"a", 20},  {"W", 17},  {"m", 20},  {"T", 14},  {"@", 20},  {"Y", 23},
    {"X", 20},  {"L", 20},  {"R", 20},  {"B", 20},  {"C", 23},  {"O", 23},  {"o", 20},  {"A", 20},
    {"V", 23},  {"I", 23},  {"i", 23},  {"Z", 23},  {"P", 14},  {"p", 14},  {"F", 23},  {"=", 23},
    {"S", 20},  {"s", 29},  {"1M", 23}, {"1K", 14}, {"1T", 14}, {"1t", 14}, {"1E", 14}, {"1C", 20},
    {"1P", 23}, {"1W", 14}, {"1I", 20}, {"1B", 14}, {"1U", 32, 9}, {"1D", 14}, {"1\x1b", 14},
    {"1G", 14}, {"1R", 14}, {"1F", 14}, {"9\x1b", 14}, {"#", 14}, {"TX", 14}, {"l", 14}, {"??", 17},
};

TEST_F(ListerTest, OkWithoutChangesStoresEveryRecordAsItWas) {
    // The loop indexes kEveryDialog by record number, so a different count must end the test
    // before it reads past the table.
    ASSERT_EQ(scene::recordCount(), static_cast<int32_t>(std::size(kEveryDialog)));
    for (int32_t n = 1; n <= scene::recordCount(); ++n) {
        const DialogCase& c = kEveryDialog[n - 1];
        const scene::CommandRecord before = recordAt(n);
        ASSERT_EQ(trimmed(before.fcode), c.fcode) << "record " << n;
        SCOPED_TRACE(before.descrip);
        {
            // A script of its own for each dialog makes finished() speak for this record's click
            // alone.
            ScriptedPolls script;
            const Point ok = formButton(0, c.boxLeft, c.boxBottom);
            script.click(ok[0], ok[1]);
            openDialog(n);
            EXPECT_TRUE(script.finished());
        }
        const scene::CommandRecord after = recordAt(n);
        // Trailing blanks are cut on both sides, so padding makes no difference; the description
        // and long text below must match exactly.
        for (int p = 1; p <= 16; ++p) EXPECT_EQ(trimmed(after.parm[p]), trimmed(before.parm[p])) << "parm" << p;
        EXPECT_EQ(after.descrip, before.descrip);
        EXPECT_EQ(after.longText, before.longText);
        // Ok marks the scene as changed even though the stored values are the same.
        EXPECT_TRUE(lister::listerState().sceneChanged);
    }
    EXPECT_EQ(scene::recordCount(), static_cast<int32_t>(std::size(kEveryDialog)));
}

// Gives the record number, counted from 1, by its place in kEveryDialog: "C" is 21 and "1U" is 45.
// An unknown command gives 0, and callers index with n - 1, so pass only commands in the table.
int32_t recordOf(const char* fcode) {
    for (size_t i = 0; i < std::size(kEveryDialog); ++i)
        if (std::string(kEveryDialog[i].fcode) == fcode) return static_cast<int32_t>(i) + 1;
    return 0;
}

struct TypedCase {
    const char* what;
    const char* fcode;
    Point field;
    const char* typed;
    int parm;
    const char* stored;
    const char* descrip;  // "" when the description does not show the field
};

TEST_F(ListerTest, ATypedValueChangesExactlyItsParameter) {
    // The order matters, because cases on the same command edit the same record and nothing resets
    // it between them. The third case leaves 12 in the Line's first parameter, which is why the
    // fourth expects "12, 0, 349, 999". Stored values are base 36: 25 is "0P", 999 is 27 * 36 + 27
    // or "RR", and 255 is 7 * 36 + 3 or "0073".
    const TypedCase cases[] = {
        {"circle radius", "C", field(17, 42), "25", 3, "0P", "Circle:  100, 100, rad=25"},
        {"letters only", "C", field(17, 42), "ab", 3, "00", "Circle:  100, 100, rad=0"},
        {"blank, 12, a letter", "L", field(11, 34), " 12x", 1, "0C", "Line:  12, 0, 349, 349"},
        {"three places at most", "L", field(14, 50), "9999", 4, "RR", "Line:  12, 0, 349, 999"},
        {"negative", "X", field(11, 42), "-3", 1, "00", "Pixel:  0, 36"},
        {"four digits", "=", field(14, 43), "255", 2, "0073", "Line Style:  0, 1, 255"},
        {"raw wrap character", "w", field(14, 55), "0", 5, "0", ""},
        {"load icon clipboard", "1I", field(14, 53), "0", 4, "0", "Load Icon:  10, 10, 0, 0, NAME.ICN"},
        {"palette colour 16", "Q", field(20, 57), "63", 16, "1R", ""},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t n = recordOf(c.fcode);
        // Read afresh for each case, so changes made by earlier cases count as the starting state.
        const scene::CommandRecord before = recordAt(n);
        const DialogCase& dialog = kEveryDialog[n - 1];
        {
            ScriptedPolls script;
            // The keys are queued before the dialog opens and are meant for the field clicked
            // first. Their closing Enter ends the entry before the click on Ok.
            typeEntry(c.typed);
            const Point ok = formButton(0, dialog.boxLeft, dialog.boxBottom);
            clickAll(script, {c.field, ok});
            openDialog(n);
            EXPECT_TRUE(script.finished());
        }
        const scene::CommandRecord after = recordAt(n);
        for (int p = 1; p <= 16; ++p)
            EXPECT_EQ(trimmed(after.parm[p]), p == c.parm ? c.stored : trimmed(before.parm[p])) << "parm" << p;
        if (*c.descrip) {
            EXPECT_EQ(trimmed(after.descrip), c.descrip);
        }
    }
}

// Comparing the bytes of the whole table file catches a change to any record, not just to the
// Circle being edited.
TEST_F(ListerTest, CancelAndRightClickStoreNothing) {
    const int32_t n = recordOf("C");
    const std::string table = testing_support::readBytes(scene::tableFilePath());
    for (bool rightClick : {false, true}) {
        ScriptedPolls script;
        typeEntry("99");
        const Point cancel = formButton(1, 15, 23);
        script.click(field(17, 42)[0], field(17, 42)[1]);
        // The third argument picks the right button; the point lies away from Cancel, so the
        // button alone has to close the form.
        if (rightClick) script.click(300, 300, 1);
        else script.click(cancel[0], cancel[1]);
        openDialog(n);
        EXPECT_TRUE(script.finished());
    }
    EXPECT_EQ(testing_support::readBytes(scene::tableFilePath()), table);
    EXPECT_FALSE(lister::listerState().sceneChanged);
}

TEST_F(ListerTest, LoadIconWritesItsReservedParameterAsZeros) {
    const int32_t n = recordOf("1I");
    scene::clearRecord();
    ASSERT_TRUE(scene::loadRecord(n));
    // Planting a value other than zero shows that the "00" read back at the end came from the
    // dialog's Ok.
    scene::current().parm[5] = "7Q";
    // kReplace needs the number of the record to overwrite, so it is set before the store.
    scene::currentRecord() = n;
    ASSERT_GT(scene::storeCommand(scene::CommandKind::LoadIcon, scene::kReplace), 0);
    ScriptedPolls script;
    const Point ok = formButton(0);
    script.click(ok[0], ok[1]);
    openDialog(n);
    EXPECT_EQ(trimmed(recordAt(n).parm[5]), "00");
    EXPECT_EQ(trimmed(recordAt(n).parm[4]), "1");
}

// The button's texts: what each field shows and what Ok writes back.
TEST_F(ListerTest, ButtonTextsSplitAtTheSeparatorsAndAlwaysWriteBothBack) {
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"<>Label<>Return", "<>Label<>Return"},
        {"ICON", "ICON<><>"},                        // no separators: Label and Return empty
        {"ICN<>Only label", "ICN<>Only label<>"},    // one separator: no Return
        {"A<>B<>C<>D", "A<>B<>C<>D"},                // the Return keeps what follows
    };
    const int32_t n = recordOf("1U");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        scene::clearRecord();
        ASSERT_TRUE(scene::loadRecord(n));
        // Each case replaces the long text completely, so what the previous case wrote back plays
        // no part.
        scene::current().longText = c.text;
        scene::currentRecord() = n;
        ASSERT_GT(scene::storeCommand(scene::CommandKind::Button, scene::kReplace), 0);
        ScriptedPolls script;
        const Point ok = formButton(0, 9, 32);
        script.click(ok[0], ok[1]);
        openDialog(n);
        EXPECT_EQ(recordAt(n).longText, c.written);
    }
}

// Only the middle of the three texts is typed over; the empty first one and "Return" must survive
// when Ok joins them again, and the description follows the new text.
TEST_F(ListerTest, ButtonLabelTypedIntoItsLongField) {
    const int32_t n = recordOf("1U");
    ScriptedPolls script;
    typeEntry("Files");
    const Point ok = formButton(0, 9, 32);
    clickAll(script, {field(23, 20), ok});
    openDialog(n);
    EXPECT_EQ(recordAt(n).longText, "<>Files<>Return");
    EXPECT_EQ(trimmed(recordAt(n).descrip), "Button:  10, 10, 72, 72, <>Files<>Return");
}

// Copy on a button: the first form's Copy at the right of its buttons, the
// copied button's dialog opened again afterwards (left with Cancel).
constexpr Point kCopy{510, 234}, kFirstCancel{198, 234}, kSecondCancel{246, 234};

// The copy is appended with the typed label and the original's corners, and giving up the drag
// does not remove it. The original keeps its old label, since the form was never closed with Ok.
TEST_F(ListerTest, CopyDragCancelledKeepsTheCornersAndTakesWhatWasTyped) {
    const int32_t n = recordOf("1U");
    ScriptedPolls script;
    typeEntry("Typed");
    clickAll(script, {field(23, 20), kCopy});
    script.move(200, 200).click(200, 200, 1);  // right click: the drag given up, the dialog ends
    openDialog(n);
    EXPECT_TRUE(script.finished());
    ASSERT_EQ(scene::recordCount(), static_cast<int32_t>(std::size(kEveryDialog)) + 1);
    // recordAt loads through the shared current record but returns it by value, so the second call
    // leaves the first result intact.
    const scene::CommandRecord copy = recordAt(scene::recordCount()), original = recordAt(n);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(trimmed(copy.parm[p]), trimmed(original.parm[p]));
    EXPECT_EQ(copy.longText, "<>Typed<>Return");
    EXPECT_EQ(original.longText, "<>Label<>Return");
}

// The drag is completed here, yet the copy must still have the original's corners: without Ok in
// the second form the new place is not stored.
TEST_F(ListerTest, CopyWithTheSecondFormCancelledLeavesAnExactDuplicate) {
    const int32_t n = recordOf("1U");
    ScriptedPolls script;
    clickAll(script, {kCopy});
    script.move(300, 250).click(300, 250);
    // The order follows the nesting: the copy's form closes first, then the original's. Their
    // Cancel buttons differ by 48 pixels because the second box starts at column 15, not 9, and 6
    // columns of 8 pixels make 48.
    clickAll(script, {kSecondCancel, kFirstCancel});
    openDialog(n);
    EXPECT_TRUE(script.finished());
    ASSERT_EQ(scene::recordCount(), static_cast<int32_t>(std::size(kEveryDialog)) + 1);
    const scene::CommandRecord copy = recordAt(scene::recordCount()), original = recordAt(n);
    for (int p = 1; p <= 16; ++p) EXPECT_EQ(trimmed(copy.parm[p]), trimmed(original.parm[p])) << "parm" << p;
    EXPECT_EQ(copy.longText, original.longText);
    EXPECT_EQ(copy.descrip, original.descrip);
}

}  // namespace
