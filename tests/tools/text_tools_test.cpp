// The text tools in the real editor: lines typed at a point (t) and at the text
// position (Ctrl-T), what a line accepts, and the promise that what the tools
// leave on screen is what F10 redraws from their records.
#include <gtest/gtest.h>

#include "scene/meganum.h"
#include "tools/text_scenario.h"

namespace {

using scene::encodeMega2;

constexpr int kBoxesRecords = 5;  // BOXES.RIP

TEST_F(TextScenario, LinesAtAPointGoOneTextHeightApartAndEscapeTakesOnlyTheLineTyped) {
    run("text_at_point.events", "BOXES.RIP");
    ASSERT_EQ(records_.size(), kBoxesRecords + 3u);
    const char* lines[] = {"First", "Second line", "Third"};
    for (int k = 0; k < 3; ++k) {
        const Stored& r = records_[kBoxesRecords + k];
        SCOPED_TRACE(lines[k]);
        EXPECT_EQ(r.fcode, "@");
        EXPECT_EQ(r.parm[1], encodeMega2(200));
        EXPECT_EQ(r.parm[2], encodeMega2(static_cast<int16_t>(150 + 8 * k)));
        EXPECT_EQ(r.text, lines[k]);
    }
    // The fourth line was on screen while typed, and Escape took it away.
    EXPECT_GT(litPixels("fourth-line.png", 200, 174, 330, 181), 0);
    EXPECT_EQ(litPixels("typed.png", 200, 174, 330, 181), 0);
    EXPECT_GT(litPixels("typed.png", 200, 166, 330, 173), 0);
    expectSameShots("typed.png", "redrawn.png");
}

TEST_F(TextScenario, CtrlTContinuesWhereTheTextBeforeEnded) {
    run("text_at_text_position.events", "BOXES.RIP");
    ASSERT_EQ(records_.size(), kBoxesRecords + 3u);
    EXPECT_EQ(records_[5].fcode, "@");
    EXPECT_EQ(records_[5].text, "Begun");
    for (int k : {6, 7}) {
        EXPECT_EQ(records_[k].fcode, "T");
        EXPECT_EQ(records_[k].parm[1], "");
    }
    EXPECT_EQ(records_[6].text, " and");
    EXPECT_EQ(records_[7].text, " continued");
    // On the same row, right after "Begun" (5 x 8 pixels from 360); nothing below.
    EXPECT_GT(litPixels("typed.png", 400, 200, 600, 207), 0);
    EXPECT_EQ(litPixels("typed.png", 360, 208, 639, 230), 0);
    expectSameShots("typed.png", "redrawn.png");
}

TEST_F(TextScenario, LineRefusesWhatRunsPastTheRightEdgeAndKeysWithoutACharacter) {
    run("text_entry_keys.events");
    ASSERT_EQ(records_.size(), 2u);
    // From x 600, five 8-pixel letters end exactly at the edge.
    EXPECT_EQ(records_[0].parm[1], encodeMega2(600));
    EXPECT_EQ(records_[0].text, "ABCDE");
    // From x 500, seventeen; Backspace frees a place for one more.
    EXPECT_EQ(records_[1].parm[1], encodeMega2(500));
    EXPECT_EQ(records_[1].text, "ABCDEFGHIJKLMNOPz");
    expectSameShots("typed.png", "redrawn.png");
}

TEST_F(TextScenario, TypingInTheScenesFontLeavesWhatTheRedrawDraws) {
    struct Case {
        const char* name;
        const char* scene;
    };
    const Case cases[] = {
        {"triplex, size 4", "!|c0E|Y01000400\r\n"},
        {"default font, vertical", "!|c0B|Y00010100\r\n"},
        {"sans-serif, vertical, size 2", "!|c0F|Y03010200\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder_.write("FONT.RIP", c.scene);
        run("text_font_backspace.events", "FONT.RIP");
        ASSERT_EQ(records_.size(), 4u);
        EXPECT_EQ(records_[2].text, "jumpy qggy");
        EXPECT_EQ(records_[3].text, "pig");
        expectSameShots("typed.png", "redrawn.png");
    }
}

TEST_F(TextScenario, RightClickInsteadOfAPointStoresNothing) {
    run("text_point_right_click.events", "BOXES.RIP");
    EXPECT_EQ(records_.size(), static_cast<size_t>(kBoxesRecords));
    expectSameShots("before.png", "after.png");
}

}  // namespace
