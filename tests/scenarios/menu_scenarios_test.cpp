// The menu bar and F2 in the real editor, driven by replay scripts: the menu
// cycle of the main loop, and loading a scene through the file picker.
#include <gtest/gtest.h>


#include <algorithm>

#include "scenarios/editor_scenario.h"

namespace {

// Grey (7) across the top row, which no highlight or pull-down covers: the menu
// bar is up.
bool barShown(const testing_support::IndexedPng& png) {
    for (int x = 0; x < 640; ++x)
        if (png.at(x, 0) != 7) return false;
    return true;
}

// A pull-down is open with its box's left edge at x: the outer black frame there,
// the grey face beside it.
bool pullDownShown(const testing_support::IndexedPng& png, int left) {
    for (int y = 10; y < 20; ++y)
        if (png.at(left, y) != 0) return false;
    return png.at(left + 1, 11) == 7;
}

class MenuScenario : public EditorScenario {
protected:
    // Replays `events` on BOXES.RIP; the script runs out (exit 3) unless it ends the editor.
    void run(const std::string& events, int exitCode = 3) {
        const ProgramResult r = replay(events, {"BOXES.RIP"});
        ASSERT_EQ(r.exitCode, exitCode) << r.err;
    }
};

TEST_F(MenuScenario, EscapeAndRightClickLeaveTheScreenAsItWas) {
    for (const char* events : {"menu_escape.events", "menu_right_click.events"}) {
        SCOPED_TRACE(events);
        run(events);
        EXPECT_TRUE(barShown(shot("menu.png")));
        expectSameShots("before.png", "after.png");
        EXPECT_EQ(recordCount(), 5);
    }
}

TEST_F(MenuScenario, CancelledItemReopensTheMenuAndChangesNothing) {
    run("menu_cancelled_item.events", 0);  // back in the main loop, Alt-X ends the editor
    const testing_support::IndexedPng reopened = shot("reopened.png");
    EXPECT_TRUE(barShown(reopened));
    EXPECT_TRUE(pullDownShown(reopened, 70));  // Misc
    EXPECT_EQ(reopened.at(73, 16), 0);         // its first item highlighted
    expectSameShots("before.png", "after.png");
}

TEST_F(MenuScenario, ChosenCommandRunsAndTheSamePullDownOpensAgain) {
    run("menu_new_file.events");
    EXPECT_EQ(recordCount(), 0);  // New File ran
    const testing_support::IndexedPng reopened = shot("reopened.png");
    EXPECT_TRUE(barShown(reopened));
    EXPECT_TRUE(pullDownShown(reopened, 14));  // File
    const testing_support::IndexedPng after = shot("after.png");
    ASSERT_TRUE(after.ok());
    EXPECT_EQ(std::count(after.pixels.begin(), after.pixels.end(), 0), 640 * 350);

    run("menu_redraw.events");
    EXPECT_TRUE(pullDownShown(shot("reopened.png"), 190));  // Options
    expectSameShots("before.png", "after.png");
    EXPECT_EQ(recordCount(), 5);
}

TEST_F(MenuScenario, HoldingTheButtonOnATitleLeavesNothingBehind) {
    run("menu_hold_title.events");
    EXPECT_TRUE(pullDownShown(shot("held.png"), 126));  // Add replaced File
    expectSameShots("before.png", "after.png");
}

TEST_F(MenuScenario, F2LoadsTheChosenFile) {
    folder_.write("OTHER.RIP", "!|c0E|B00000A0A\r\n");
    run("load_f2.events");
    EXPECT_EQ(recordCount(), 2);
    const testing_support::IndexedPng loaded = shot("loaded.png");
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.at(5, 5), 15);  // the bar of OTHER.RIP in the default fill colour
    EXPECT_EQ(loaded.at(300, 300), 0);  // nothing of BOXES.RIP's diagonal
}

TEST_F(MenuScenario, F2CancelledLeavesTheScene) {
    run("load_f2_cancel.events");
    expectSameShots("before.png", "after.png");
    EXPECT_EQ(recordCount(), 5);
}

}  // namespace
