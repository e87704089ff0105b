// Undo and redo in the real editor: shapes drawn and taken back, changes made in
// the script lister and New File undone; the screen is always what F10 draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scenarios/editor_scenario.h"

namespace {

// Replays event files in the editor and judges the outcome in two ways: pairs of screenshots that
// must match, and the drawing commands stored at the end. The run helper puts LISTER.RIP into the
// test's folder before the replay, so a test can name it as the scene to open.
class UndoScenario : public EditorScenario {
protected:
    void run(const std::string& events, std::vector<std::string> extra = {}) {
        std::filesystem::copy_file(kScenarios + "lister.rip", folder_.file("LISTER.RIP"));
        const ProgramResult r = replay(events, std::move(extra));
        // A fatal failure here leaves just this helper; the calling test still goes on to its
        // comparisons.
        ASSERT_EQ(r.exitCode, 3) << r.err;
    }
};

TEST_F(UndoScenario, ShapesAreTakenBackAndRedoneAndANewShapeDropsTheRedo) {
    run("undo_draw.events");
    expectSameShots("one.png", "one-f10.png");
    expectSameShots("two.png", "two-f10.png");
    // Coordinates are two base-36 digits: 2S is 2 * 36 + 28 = 100, so the first line runs from
    // 10,10 to 100,100.
    const std::vector<std::string> expected = {"L 0A 0A 2S 2S", "L 0A 1E 2S 46", "L B4 0A DW 2S"};
    EXPECT_EQ(storedCommands(), expected);
}

TEST_F(UndoScenario, ListerChangesAndNewFileAreUndoneToTheLoadedScene) {
    run("undo_lister.events", {"LISTER.RIP"});
    for (const char* shot : {"edit-undone.png", "delete-undone.png", "move-undone.png", "new-file-undone.png"})
        expectSameShots("start.png", shot);
    // If New File had left the scene alone, new-file-undone.png would match without any undo.
    EXPECT_FALSE(shot("start.png").pixels == shot("new-file.png").pixels) << "New File left the scene";
    const std::vector<std::string> loaded = {"c 0E", "B 0A 0A 2S 2S", "c 0C", "R 3C 0A 5U 2S", "L 00 00 9P 9P",
                                             "1U 2S 5A 5U 6Y 00 0 0 <>Files<>F"};
    EXPECT_EQ(storedCommands(), loaded);
}

TEST_F(UndoScenario, ALoadIsUndoneToTheSceneBeforeIt) {
    folder_.write("OTHER.RIP", "!|c0E|B00000A0A\r\n");
    const ProgramResult r = replay("undo_load.events", {"BOXES.RIP"});
    ASSERT_EQ(r.exitCode, 3) << r.err;
    expectSameShots("before.png", "undone.png");
    expectSameShots("loaded.png", "redone.png");
    EXPECT_FALSE(shot("before.png").pixels == shot("loaded.png").pixels);
    const std::vector<std::string> other = {"c 0E", "B 00 00 0A 0A"};
    // These are the commands of OTHER.RIP, so the replay has to end with the load in force.
    EXPECT_EQ(storedCommands(), other);
}

}  // namespace
