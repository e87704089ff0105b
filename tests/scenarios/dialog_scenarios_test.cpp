// Dialogs as a user meets them: messages that a key closes, questions placed
// beside what they ask about, menus readable in any state of the scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scenarios/editor_scenario.h"

namespace {

TEST_F(EditorScenario, AKeyClosesATimedMessageAtOnce) {
    ProgramResult r = replay("message_closed_by_key.events", {"BOXES.RIP"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    const testing_support::IndexedPng message = shot("message.png"), closed = shot("closed.png");
    ASSERT_TRUE(message.ok() && closed.ok());
    EXPECT_EQ(message.at(300, 80), 7);  // the dialog with its message, still waiting
    EXPECT_EQ(closed.at(300, 80), 0);   // gone three polls after the key, not 1.5 s later
}

}  // namespace

namespace {

TEST_F(EditorScenario, CursorKeysEditTheTextToolLineAndADialogField) {
    ProgramResult r = replay("text_cursor_keys.events", {"BOXES.RIP"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    const std::vector<std::string> commands = storedCommands();
    ASSERT_EQ(commands.size(), 6u);
    EXPECT_EQ(commands.back(), "@ 2S 5K aBCE");  // ACD, B put in, E at the end, A deleted, a put in, D erased
    EXPECT_TRUE(exists("BOXED.RIP"));             // the proposed BOXES.RIP edited in the field
    EXPECT_FALSE(exists("BOXES.BAK"));
}

}  // namespace

namespace {

TEST_F(EditorScenario, ClickOnTheCanvasRepeatsTheLastDrawingTool) {
    ProgramResult r = replay("repeat_last_tool.events", {"BOXES.RIP"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    const std::vector<std::string> commands = storedCommands();
    ASSERT_EQ(commands.size(), 9u);
    EXPECT_EQ(commands[5], "L 8C 2S B4 46");  // (300, 100) to (400, 150)
    EXPECT_EQ(commands[6], "L 8C 5K B4 6Y");  // the click at (300, 200) began it
    EXPECT_EQ(commands[7], "R DW 0K EG 14");
    EXPECT_EQ(commands[8], "R DW 1O F0 28");
    expectSameShots("drawn.png", "redrawn.png");
}

}  // namespace

namespace {

// The third row of the strip's text in a `status` file.
std::string settingsRow(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    for (int i = 0; i < 3; ++i) std::getline(in, line);
    return line;
}

TEST_F(EditorScenario, DialogsLookTheSameOverAnXorSceneAndPutItsModeBack) {
    struct Run {
        const char* mode;
        const char* scene;
    };
    for (const Run& run : {Run{"xor", "!|c04|L00009P9P|W01\r\n"}, Run{"copy", "!|c04|L00009P9P|W00\r\n"}}) {
        std::ofstream(folder_.file("MODE.RIP"), std::ios::binary) << run.scene;
        ProgramResult r = replay("dialogs_any_mode.events", {"MODE.RIP"});
        EXPECT_EQ(r.exitCode, 3) << r.err;
        for (const char* name : {"menu", "style", "lister", "after"}) {
            const std::string from = std::string(name) + (std::string(name) == "after" ? ".txt" : ".png");
            std::filesystem::rename(folder_.file(from), folder_.file(std::string(run.mode) + "-" + from));
        }
    }
    expectSameShots("xor-menu.png", "copy-menu.png");
    expectSameShots("xor-style.png", "copy-style.png");
    // The lister differs only in the digit of "Write Mode: 1" / "Write Mode: 0".
    const testing_support::IndexedPng xorLister = shot("xor-lister.png"), copyLister = shot("copy-lister.png");
    ASSERT_TRUE(xorLister.ok() && copyLister.ok());
    int elsewhere = 0, inDigit = 0;
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x) {
            if (xorLister.at(x, y) == copyLister.at(x, y)) continue;
            (x >= 208 && x <= 215 && y >= 80 && y <= 87 ? inDigit : elsewhere)++;
        }
    EXPECT_EQ(elsewhere, 0);
    EXPECT_GT(inDigit, 0);
    // The lister's arrows point the way their boxes scroll: up at the top, down at the bottom.
    EXPECT_EQ(copyLister.at(511, 51), 15);
    EXPECT_NE(copyLister.at(511, 46), 15);
    EXPECT_EQ(copyLister.at(511, 195), 15);
    EXPECT_NE(copyLister.at(511, 200), 15);
    EXPECT_NE(settingsRow(folder_.file("xor-after.txt")).find("Write XOR"), std::string::npos);
    EXPECT_NE(settingsRow(folder_.file("copy-after.txt")).find("Write Copy"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(EditorScenario, PickerTitleIsWholeAndItsArrowsPointTheWayTheyScroll) {
    ProgramResult r = replay("picker_frame.events", {"BOXES.RIP"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    const testing_support::IndexedPng picker = shot("picker.png");
    ASSERT_TRUE(picker.ok());
    // "Load File" in blue, all eight rows of its letters above the list's frame at y 35.
    int titleRows = 0;
    for (int y = 26; y <= 33; ++y) {
        bool lit = false;
        for (int x = 270; x < 350; ++x) lit |= picker.at(x, y) == 1;
        titleRows += lit;
    }
    EXPECT_GE(titleRows, 6);
    // The top box's arrow is widest at its foot (y 51), the bottom box's at its top (y 195).
    EXPECT_EQ(picker.at(364, 51), 15);
    EXPECT_NE(picker.at(364, 46), 15);
    EXPECT_EQ(picker.at(364, 195), 15);
    EXPECT_NE(picker.at(364, 200), 15);
}

}  // namespace
