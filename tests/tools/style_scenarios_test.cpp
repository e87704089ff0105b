// The style dialogs in the real editor, started from their keys: the records
// they leave in the scene table and a screen each dialog leaves as it found it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/scene_table.h"
#include "scenarios/editor_scenario.h"

namespace {

class StyleScenario : public EditorScenario {
protected:
    void run(const std::string& events) {
        const ProgramResult r = replay(events, {"BOXES.RIP"});
        ASSERT_EQ(r.exitCode, 3) << r.err;
    }
};

TEST_F(StyleScenario, EachKeyStoresItsCommandAndTheDialogTakesItselfAway) {
    run("style_dialogs.events");
    const std::vector<std::string> expected = {
        // BOXES.RIP
        "c 0E", "B 0A 0A 2S 2S", "c 0C", "R 3C 0A 5U 2S", "L 00 00 9P 9P",
        // F8, F7, (F6 stores nothing), F5, Alt-W, (Alt-S stores nothing), Alt-F, Ctrl-N
        "c 0E", "S 01 04", "S 07 04", "W 01", "Y 04 01 03 00", "#"};
    EXPECT_EQ(storedCommands(), expected);

    for (const char* name : {"f8.png", "f7.png", "f6.png", "f5.png", "alt-w.png", "alt-s.png", "alt-f.png",
                             "ctrl-n.png", "redrawn.png"})
        expectSameShots("before.png", name);

    // The live sample: the candidate, a vertical Gothic 3X, runs down from the
    // plus at the viewport's corner over the panel's grey face. (XOR is in force,
    // so its colour depends on the face.)
    const testing_support::IndexedPng sample = shot("sample.png");
    ASSERT_TRUE(sample.ok());
    auto drawnIn = [&](int left, int top, int right, int bottom) {
        int drawn = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) drawn += sample.at(x, y) != 7;
        return drawn;
    };
    EXPECT_GT(drawnIn(400, 150, 430, 185), 20);  // below where a 1X horizontal line would end
    EXPECT_EQ(drawnIn(460, 130, 610, 270), 0);
}

TEST_F(StyleScenario, RightClickOrEscapeLeavesEveryDialogWithoutACommand) {
    run("style_right_clicks.events");
    EXPECT_EQ(recordCount(), 5);
    expectSameShots("before.png", "after.png");
}

}  // namespace
