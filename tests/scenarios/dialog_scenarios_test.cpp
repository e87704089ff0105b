// Dialogs as a user meets them: messages that a key closes, questions placed
// beside what they ask about, menus readable in any state of the scene.
#include <gtest/gtest.h>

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
