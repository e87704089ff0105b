/*
 * Drives the file picker with scripted mouse and keyboard input over a small real folder tree and
 * checks which path comes back. SetUp builds the tree anew for each test, and root_ is the prefix
 * of the expected paths. Some tests call listPickerEntries and pickerStart directly; the others
 * fill a ScriptedPolls before calling pickFile, because the input has to be ready when the dialog
 * starts polling. The row numbers they click rest on the listing order: parent, subfolders, then
 * files.
 */
#include "toolkit/file_picker.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/host/key_codes.h"
#include "scripted_polls.h"
#include "support/temp_folder.h"
#include "toolkit_fixture.h"

namespace {

using testing_support::TempFolder;
using toolkit::kFolderMark;
using toolkit::kParentMark;

std::string parent() { return std::string(1, kParentMark) + "../"; }
std::string sub(const std::string& name) { return std::string(1, kFolderMark) + name + "/"; }

// A small tree: files in the top folder, icons one folder down.
class FilePicker : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ASSERT_FALSE(tmp_.path().empty());
        for (const char* name : {"a.rip", "B.RIP", "c.txt", "ICONS/BOX1.ICN", "ICONS/box2.icn",
                                 "ICONS/BALL.ICN", "ICONS/BOX.TXT"}) {
            tmp_.write(name, "x");
        }
        std::filesystem::create_directories(tmp_.file("ICONS/sub"));
        std::filesystem::create_directories(tmp_.file("zeta"));
        // Expected paths are compared as text, so links in the temporary path are resolved here.
        // The closing slash lets tests append names directly.
        root_ = std::filesystem::canonical(tmp_.path()).string() + "/";
    }

    // A click on a field with the keys typed into it: they arrive with the press,
    // so the list, which takes keys of its own, never sees them.
    static void clickAndType(ScriptedPolls& script, int x, int y, std::vector<uint16_t> keys) {
        script.move(x, y)
            .then([keys] {
                mousedrv::injectButton(0, true);
                for (uint16_t key : keys) bios::pushKey(key);
            })
            .idle()
            .up(0);
    }
    // With emptyFirst false the text is added to what the field already holds. 0x1C0D ends each
    // sequence.
    static std::vector<uint16_t> typed(const std::string& text, bool emptyFirst) {
        std::vector<uint16_t> keys;
        if (emptyFirst) keys.push_back(0x1519);  // Ctrl-Y empties the field
        for (char ch : text) keys.push_back(static_cast<uint8_t>(ch));
        keys.push_back(0x1C0D);
        return keys;
    }

    static constexpr int kRowX = 295;
    // y of a list row, counted from 0 at the top: row 0 is 51, row 3 is 51 + 48 = 99.
    static int rowY(int row) { return 51 + 16 * row; }

    TempFolder tmp_;
    std::string root_;
};

// Byte order puts capitals first, so B.RIP comes before a.rip, while the filter ignores case and
// lets both through. c.txt fails the filter; the folders are listed whatever the filter says.
TEST_F(FilePicker, ListsParentThenSubfoldersThenFilesInByteOrder) {
    std::vector<std::string> entries;
    ASSERT_TRUE(toolkit::listPickerEntries(root_, "*.RIP", &entries));
    const std::vector<std::string> expected = {parent(), sub("ICONS"), sub("zeta"), "B.RIP",
                                               "a.rip"};
    EXPECT_EQ(entries, expected);

    entries.clear();
    ASSERT_TRUE(toolkit::listPickerEntries("/", "*.*", &entries));
    ASSERT_FALSE(entries.empty());
    EXPECT_NE(entries.front()[0], kParentMark) << "the root has no parent entry";

    entries.clear();
    EXPECT_FALSE(toolkit::listPickerEntries(root_ + "missing/", "*.*", &entries));
}

// The folder holds 300 subfolders and 300 files, more than the list takes. The 300 subfolders and
// the parent entry make the 301 counted below, so the cut falls on the files alone.
TEST_F(FilePicker, KeepsTheFirstFiveHundredSubfoldersFirst) {
    for (int i = 0; i < 300; ++i) {
        const std::string n = std::to_string(1000 + i);
        std::filesystem::create_directories(tmp_.file("many/d" + n));
        tmp_.write("many/f" + n + ".rip", "");
    }
    std::vector<std::string> entries;
    ASSERT_TRUE(toolkit::listPickerEntries(root_ + "many/", "*.*", &entries));
    ASSERT_EQ(entries.size(), toolkit::kMaxPickerEntries);
    const auto folders = std::count_if(entries.begin(), entries.end(), [](const std::string& e) {
        return e[0] == kFolderMark || e[0] == kParentMark;
    });
    EXPECT_EQ(folders, 301);
}

// The text after the last separator becomes the name prefix. The cases also show that a backslash
// counts as a separator, a leading C: is dropped, and icons is turned into the spelling on disk,
// ICONS.
TEST_F(FilePicker, StartPathGivesFolderAndNamePrefix) {
    struct Case {
        std::string start;
        std::string folder;
        std::string prefix;
    };
    const std::vector<Case> cases = {
        {root_ + "ICONS/BOX", root_ + "ICONS/", "BOX"},
        {root_ + "icons\\BOX", root_ + "ICONS/", "BOX"},
        {"C:" + root_ + "ICONS\\", root_ + "ICONS/", ""},
        {root_, root_, ""},
    };
    for (const Case& c : cases) {
        const toolkit::PickerStart start = toolkit::pickerStart(c.start);
        EXPECT_TRUE(start.folderExists) << c.start;
        EXPECT_EQ(start.folder, c.folder) << c.start;
        EXPECT_EQ(start.namePrefix, c.prefix) << c.start;
    }
    const toolkit::PickerStart empty = toolkit::pickerStart("");
    // An empty start means the current folder, again with a closing slash.
    EXPECT_EQ(empty.folder, std::filesystem::current_path().string() + "/");
    EXPECT_FALSE(toolkit::pickerStart(root_ + "nowhere/x").folderExists);
}

TEST_F(FilePicker, NamePrefixNarrowsTheFirstListing) {
    // Rows: parent, sub, BOX1.ICN, box2.icn -- BALL.ICN and BOX.TXT are not listed.
    ScriptedPolls script;
    // The prefix BOX matches box2.icn in any case, and the parent and sub entries stay although
    // they do not match it. That puts box2.icn on row 3.
    script.click(kRowX, rowY(3));
    EXPECT_EQ(toolkit::pickFile(root_ + "ICONS/BOX", "*.icn", "Load Icon"), root_ + "ICONS/box2.icn");
}

TEST_F(FilePicker, WalksFoldersAndReturnsTheChosenFile) {
    const std::string before = std::filesystem::current_path().string();
    ScriptedPolls script;
    // Each click counts rows in the listing the one before it opened. The top folder shows parent,
    // ICONS, zeta; ICONS shows parent, sub, BALL.ICN and the boxes; sub holds nothing but its
    // parent entry.
    script.click(kRowX, rowY(1))   // into ICONS
        .click(kRowX, rowY(1))     // into sub
        .click(kRowX, rowY(0))     // back up
        .click(kRowX, rowY(2));    // BALL.ICN
    EXPECT_EQ(toolkit::pickFile(root_, "*.icn", "Load Icon"), root_ + "ICONS/BALL.ICN");
    EXPECT_TRUE(script.finished());
    // Walking through folders in the dialog must not leave the process in another current folder.
    EXPECT_EQ(std::filesystem::current_path().string(), before);
}

TEST_F(FilePicker, CancelsWithTheRightButtonOrCancelButton) {
    for (int button : {1, 0}) {
        ScriptedPolls script;
        // Five entries fill rows 0 to 4, so row 15 at y 291 is empty and the dialog must stay open
        // for the second click. That one is the right button at (100, 100) or the left on Cancel
        // at (300, 306).
        script.click(kRowX, rowY(15), 0)  // below the list: nothing
            .click(button == 1 ? 100 : 300, button == 1 ? 100 : 306, button);
        EXPECT_EQ(toolkit::pickFile(root_, "*.RIP", "Load File"), std::nullopt) << button;
        EXPECT_TRUE(script.finished());
    }
}

TEST_F(FilePicker, ScrollsByOneOrByAPage) {
    for (int i = 0; i < 25; ++i) tmp_.write("long/n" + std::to_string(10 + i) + ".rip", "");
    // Entries: parent, n10 .. n34.
    struct Case {
        int x, y;
        std::string expected;
    };
    const Case cases[] = {
        {367, 48, "n10.rip"},   // up at the top: nothing moves, row 1 is n10
        {367, 198, "n11.rip"},  // down by one
        {367, 150, "n19.rip"},  // the track below the thumb: down by nine
    };
    for (const Case& c : cases) {
        ScriptedPolls script;
        // Clicking the same row after the scroll shows how far the list moved. Entry 0 is the
        // parent and entry i is n(9 + i), so nine steps down put entry 10, n19, on row 1.
        script.click(c.x, c.y).click(kRowX, rowY(1));
        EXPECT_EQ(toolkit::pickFile(root_ + "long/", "*.rip", "Load File"),
                  root_ + "long/" + c.expected)
            << c.y;
    }
}

TEST_F(FilePicker, KeysAndWheelChooseTheHighlightedEntry) {
    for (int i = 0; i < 25; ++i) tmp_.write("long/n" + std::to_string(10 + i) + ".rip", "");
    // Entries: parent, n10 .. n34; the highlight starts on the parent.
    struct Case {
        const char* what;
        std::vector<uint16_t> keys;  // 1 and -1 stand for a wheel notch down and up
        std::optional<std::string> expected;
    };
    // The names give the step sizes: a page down goes from entry 0 to entry 9, n18, and a wheel
    // notch to entry 3, n12. Two notches reach entry 6, n15, and the notch back up leaves the
    // highlight there.
    const Case cases[] = {
        {"down twice", {keys::kDown, keys::kDown, keys::kEnter}, "n11.rip"},
        {"a page down", {keys::kPageDown, keys::kEnter}, "n18.rip"},
        {"end", {keys::kEnd, keys::kEnter}, "n34.rip"},
        {"end, page up, home, down", {keys::kEnd, keys::kPageUp, keys::kHome, keys::kDown, keys::kEnter}, "n10.rip"},
        {"the wheel takes the highlight along", {1, keys::kEnter}, "n12.rip"},
        {"down the wheel and up again", {1, 1, uint16_t(-1), keys::kEnter}, "n15.rip"},
        {"enter on the parent walks up, escape then cancels", {keys::kEnter, keys::kEscape}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mousedrv::injectMotion(600, 20);  // away from the list
        ScriptedPolls script;
        for (uint16_t k : c.keys) {
            script.idle().idle().then([k] {
                // uint16_t(-1) is 65535, so the comparison needs the cast too: k is promoted to
                // int and would never equal a plain -1.
                if (k == 1 || k == uint16_t(-1)) mousedrv::injectWheel(k == 1 ? 1 : -1);
                else bios::pushKey(k);
            });
        }
        const std::optional<std::string> chosen = toolkit::pickFile(root_ + "long/", "*.rip", "Load File");
        EXPECT_EQ(chosen, c.expected ? std::optional(root_ + "long/" + *c.expected) : std::nullopt);
        EXPECT_TRUE(script.finished());
    }
}

TEST_F(FilePicker, TypedFolderFilterAndName) {
    struct Case {
        const char* name;
        int fieldY;
        std::string typed;
        int row;  // -1: no row click afterwards
        std::optional<std::string> expected;
    };
    // The rows follow from what was typed: ICONS lists parent, sub, BALL.ICN, so row 2; with *.txt
    // the top folder lists parent, ICONS, zeta, c.txt, so row 3. The typed b.rip comes back as
    // B.RIP, the name on disk.
    const std::vector<Case> cases = {
        {"folder, relative and in any case", 227, "icons", 2, root_ + "ICONS/BALL.ICN"},
        {"filter", 251, "*.txt", 3, root_ + "c.txt"},
        {"name of an existing file", 275, "b.rip", -1, root_ + "B.RIP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys left over from the previous case would otherwise be read by this dialog.
        bios::clearKeyboardBuffer();
        ScriptedPolls script;
        clickAndType(script, 300, c.fieldY, typed(c.typed, true));
        if (c.row >= 0) script.click(kRowX, rowY(c.row));
        EXPECT_EQ(toolkit::pickFile(root_, "*.*", "Load File"), c.expected);
        EXPECT_TRUE(script.finished());
    }
}

TEST_F(FilePicker, NameTypedAfterAFolderThatNearlyFillsTheFieldIsNotCut) {
    // The folder is typed over in front of the name only while a whole name fits.
    for (size_t length = std::max<size_t>(root_.size() + 2, 40); length <= 58; length += 2) {
        // Pads one subfolder name with d until the whole path has the wanted length. With a root_
        // of 30 characters and a length of 40, that is nine d and a slash. Starting at
        // root_.size() + 2 keeps at least one d in the name.
        const std::string folder = root_ + std::string(length - root_.size() - 1, 'd') + "/";
        ASSERT_EQ(folder.size(), length);
        // write() takes names relative to the temporary folder, so the root_ part is cut off; it
        // also creates the padded subfolder.
        tmp_.write(folder.substr(root_.size()) + "NAMED.RIP", "x");
        bios::clearKeyboardBuffer();
        ScriptedPolls script;
        // The field is not emptied first: the name is typed with the start folder as the picker
        // left it there.
        clickAndType(script, 300, 275, typed("NAMED.RIP", false));
        EXPECT_EQ(toolkit::pickFile(folder, "*.*", "Load File"), folder + "NAMED.RIP") << length;
        EXPECT_TRUE(script.finished());
    }
}

TEST_F(FilePicker, UnknownNameKeepsTheDialogOpen) {
    ScriptedPolls script;
    clickAndType(script, 300, 275, typed("nope.rip", true));
    // After the refused name the list must still work: row 4 is a.rip, after parent, ICONS, zeta
    // and B.RIP.
    script.click(kRowX, rowY(4));
    EXPECT_EQ(toolkit::pickFile(root_, "*.RIP", "Load File"), root_ + "a.rip");
}

TEST_F(FilePicker, StartFolderThatCannotBeListedGivesNothing) {
    // No input is scripted, so pickFile has to return by itself, and no mouse button may be left
    // down afterwards.
    ScriptedPolls script;
    EXPECT_EQ(toolkit::pickFile(root_ + "nowhere/", "*.*", "Load File"), std::nullopt);
    EXPECT_EQ(toolkit::mouse().buttons(), 0);
}

}  // namespace
