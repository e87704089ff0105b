// Load and Save of the button designer: the file picker and the name prompt in
// the BUTTONPATH folder, a round trip, the refused files and a write error.
#include <gtest/gtest.h>

#include <filesystem>

#include "buttons/design_file.h"
#include "buttons/designer_fixture.h"

namespace {

using buttons::DesignerResult;

// Saves and loads designs through the designer's own prompt and picker, then checks the files, the
// style and the restored screen. Clicks go into the script and keys into the BIOS buffer, both
// before the designer runs. The BUTTONPATH line in QUORVA.DAT selects the folder, and tests that
// write no such file look for their designs in the working folder itself. The flags of this style
// fit in sixteen bits, so they survive the round trip whole.
const render::ButtonStyle kDesigned{.width = 120, .height = 40, .orientation = 4, .flags = 0x8F8A,
                                    .bevelSize = 9, .foreground = 1, .background = 2, .bright = 3, .dark = 4,
                                    .surface = 5, .group = 6, .flags2 = 0x1F, .keyColour = 11, .cornerColour = 12};

// Ends the name with Enter, so callers add no key of their own to accept it. Each character must
// have a BIOS code, as the lookup is dereferenced.
void typeName(const std::string& name) {
    for (char c : name) bios::pushKey(*keys::biosCodeForCharacter(c));
    bios::pushKey(*keys::biosCodeForName("enter"));
}

// The picker's list row i (row 0 is the parent folder).
Point pickerRow(int i) { return {295, 51 + 16 * i}; }

TEST_F(DesignerTest, SaveThenLoadRestoresEveryField) {
    work_.write("QUORVA.DAT", "BUTTONPATH designs\n");
    std::filesystem::create_directory(work_.file("designs"));
    render::currentButtonStyle = kDesigned;
    {
        ScriptedPolls script;
        click(script, kSave);
        typeName("ROUND");
        // Cancel gives up the style being edited but not the file already saved.
        click(script, kCancel);
        EXPECT_EQ(runDesigner(script), DesignerResult::Cancel);
    }
    EXPECT_EQ(testing_support::readBytes(work_.file("designs/ROUND.BUT")), buttons::designBytes(kDesigned));
    // Reset so that the values compared at the end can come from nowhere but the file.
    render::currentButtonStyle = {};
    {
        ScriptedPolls script;
        click(script, kLoad);
        // Row 1 is at y 51 + 16 = 67 and holds ROUND.BUT, the one file in the folder.
        script.click(pickerRow(1)[0], pickerRow(1)[1]);
        click(script, kOk);
        EXPECT_EQ(runDesigner(script), DesignerResult::Ok);
    }
    EXPECT_EQ(render::currentButtonStyle, kDesigned);
    EXPECT_TRUE(page(0) == scene_);
}

TEST_F(DesignerTest, ANameWithADotAnywhereIsUsedAsTyped) {
    std::filesystem::create_directory(work_.file("v1.0"));
    struct Named {
        const char* typed;
        const char* file;
    };
    // In v1.0/STYLE the dot belongs to the folder, yet it is enough to keep .BUT from being added.
    for (const Named& n : {Named{"PLAIN", "PLAIN.BUT"}, Named{"v1.0/STYLE", "v1.0/STYLE"},
                           Named{"KEEP.DSN", "KEEP.DSN"}}) {
        ScriptedPolls script;
        click(script, kSave);
        typeName(n.typed);
        click(script, kCancel);
        runDesigner(script);
        EXPECT_EQ(testing_support::readBytes(work_.file(n.file)).size(), buttons::kDesignFileBytes) << n.typed;
    }
}

TEST_F(DesignerTest, SaveWithoutAFileNameWritesNothing) {
    work_.write("QUORVA.DAT", "BUTTONPATH designs\n");
    std::filesystem::create_directory(work_.file("designs"));
    // Esc leaves the folder alone on the line; Ctrl-Y and Enter an empty line.
    for (bool escape : {true, false}) {
        ScriptedPolls script;
        click(script, kSave);
        if (escape) bios::pushKey(*keys::biosCodeForName("esc"));
        else typeEntry("");
        click(script, kCancel);
        runDesigner(script);
    }
    EXPECT_TRUE(std::filesystem::is_empty(work_.file("designs")));
    // This name would result from taking the folder's own path on the line as a file name and
    // adding .BUT.
    EXPECT_FALSE(std::filesystem::exists(work_.file("designs.BUT")));
}

TEST_F(DesignerTest, AFileThatIsNoDesignIsRefusedAndTheStyleKept) {
    std::string tooLong = buttons::designBytes(kDesigned);
    // Byte 4 is the low byte of the orientation. The length stays at 28, so this file can be
    // refused for its value alone, while the other one is a byte short.
    tooLong[4] = 5;  // orientation 5
    const std::string files[] = {buttons::designBytes(kDesigned).substr(0, 27), tooLong};
    for (const std::string& bytes : files) {
        work_.write("BAD.BUT", bytes);
        // Width 9 marks the style, so a refused load that reset it or filled part of it would
        // show.
        render::currentButtonStyle = {.width = 9};
        ScriptedPolls script;
        click(script, kLoad);
        script.click(pickerRow(1)[0], pickerRow(1)[1]);
        bios::pushKey(0x011B);  // the message box's key
        click(script, kOk);
        EXPECT_EQ(runDesigner(script), DesignerResult::Ok);
        EXPECT_EQ(render::currentButtonStyle, render::ButtonStyle{.width = 9});
        EXPECT_TRUE(page(0) == scene_) << "the message box took the scene's place";
        EXPECT_TRUE(bios::bioskey(1) == 0) << "no message box took the key";
    }
}

TEST_F(DesignerTest, AWriteErrorIsShownAndNoFileMade) {
    ScriptedPolls script;
    click(script, kSave);
    typeName("NOFOLDER/X");
    // Keys are read in the order queued, so this one must follow the name and its Enter to reach
    // the box.
    bios::pushKey(0x011B);  // the message box's key
    click(script, kCancel);
    runDesigner(script);
    EXPECT_FALSE(std::filesystem::exists(work_.file("NOFOLDER")));
    EXPECT_TRUE(bios::bioskey(1) == 0) << "no message box took the key";
    EXPECT_TRUE(page(0) == scene_);
}

}  // namespace
