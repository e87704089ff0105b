// The commands of the Misc, Options, Fill and Windows menus in the real editor,
// started from their keys: the records they store, nothing stored on a right
// click or Cancel, the screen each leaves against what F10 draws, and one undo
// step taking all they stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/bgi/graphics.h"
#include "scenarios/editor_scenario.h"
#include "support/scene_on_screen.h"

namespace {

// BOXES.RIP as storedCommands shows it.
const std::vector<std::string> kBoxes = {"c 0E", "B 0A 0A 2S 2S", "c 0C", "R 3C 0A 5U 2S", "L 00 00 9P 9P"};

class MenuCommandScenario : public EditorScenario {
protected:
    void run(const std::string& events) {
        const ProgramResult r = replay(events, {"BOXES.RIP"});
        ASSERT_EQ(r.exitCode, 3) << r.err;
    }

    // Pixels of a colour inside a rectangle of a shot.
    int countIn(const std::string& name, int left, int top, int right, int bottom, int colour) const {
        const testing_support::IndexedPng png = shot(name);
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) n += png.at(x, y) == colour;
        return n;
    }

    // The promises every script of this file keeps: cancelled.png after the
    // right clicks and Cancels, drawn.png after the commands, redrawn.png after
    // F10, undone.png after one F9; the script ends with Ctrl-Y.
    void expectTheUsualPromises(const std::vector<std::string>& added) {
        expectSameShots("before.png", "cancelled.png");
        expectSameShots("drawn.png", "redrawn.png");
        expectSameShots("before.png", "undone.png");
        std::vector<std::string> expected = kBoxes;
        expected.insert(expected.end(), added.begin(), added.end());
        EXPECT_EQ(storedCommands(), expected);
    }
};

TEST_F(MenuCommandScenario, VariablesAreDefinedAndQueriedAndABadNameIsRefused) {
    run("variables.events");
    expectTheUsualPromises({"1D 001 00 FULL_NAME,30:Your full name?Joe Bloggs", "1\x1b 2 000 $FULL_NAME$"});
    // The refusal in red on the form, which stayed open.
    EXPECT_GT(countIn("refused.png", 100, 168, 400, 175, 4), 50);
    EXPECT_GT(countIn("refused.png", 80, 60, 560, 70, 7), 1000);
}

TEST_F(MenuCommandScenario, FilledDrawingMakesBarsFilledOvalsAndFilledPolygonsUntilSwitchedOff) {
    run("fill_toggle.events");
    expectSameShots("before.png", "cancelled.png");
    expectSameShots("drawn.png", "redrawn.png");
    std::vector<std::string> expected = kBoxes;
    for (const char* added : {"B 2S 46 5K 5K", "o 8C 2S 0U 0U", "o CI 2S 1E 0U", "p 04 8C78B4789Q9G8C78",
                              "R DW 5K GO 8C"})
        expected.push_back(added);
    EXPECT_EQ(storedCommands(), expected);
    // Filled in the default fill colour (white) inside the circle and the polygon.
    EXPECT_EQ(shot("drawn.png").at(300, 100), 15);
    EXPECT_EQ(shot("drawn.png").at(350, 290), 15);
}

TEST_F(MenuCommandScenario, WindowItemsStoreTheirCommandsAndZoomFindsTheLastIcon) {
    folder_.write("QUORVA.DAT", "ICONPATH icons\n");
    folder_.write("icons/STAR.ICN", testing_support::solidIcon(12, 8, bgi::MAGENTA));
    run("window_items.events");
    EXPECT_GT(countIn("no-icon.png", 200, 152, 440, 159, 7), 500) << "the message panel";
    expectSameShots("before.png", "cancelled.png");
    // The dragged corner's frame, in blue, from cell (10, 5) on.
    EXPECT_GT(countIn("first-corner.png", 74, 32, 639, 32, 1), 100);
    for (const char* step : {"resized", "cleared", "disabled", "reset"})
        expectSameShots(std::string(step) + ".png", std::string(step) + "-f10.png");
    expectSameShots("resized-again.png", "reset-undone.png");
    std::vector<std::string> stored = storedCommands();
    ASSERT_EQ(stored.size(), kBoxes.size() + 7);
    const std::vector<std::string> windows(stored.begin() + 5, stored.begin() + 10);
    const std::vector<std::string> expected = {"w 0A 05 14 0K 0 0", "e", "w 00 00 00 00 0 0", "w 0K 0A 1E 0P 0 0",
                                               "*"};
    EXPECT_EQ(windows, expected);
    EXPECT_EQ(stored[10].substr(0, 2), "1I");
    // The icon covers (100, 100) to (111, 107): its centre is (105, 103).
    EXPECT_EQ(stored[11], "L 2X 2V 2Y 2W");
}

constexpr const char* kGoodPattern =
    "#.#.#.#.\n.#.#.#.#\n#.#.#.#.\n.#.#.#.#\n########\n........\n##..##..\n..##..##\n";

TEST_F(MenuCommandScenario, PatternEditorsStoreTheirPatternsAndPatternFilesGoBothWays) {
    // Carriage returns are taken; the file is written with line feeds only.
    std::string good = kGoodPattern;
    good.insert(good.find("\n..##..##"), "\r");
    folder_.write("GOOD.PAT", good);
    folder_.write("BAD.PAT", "#.#.#.#.\n.#.#.#.#\n");
    run("patterns.events");
    expectSameShots("before.png", "cancelled.png");
    expectSameShots("before.png", "drawn.png");  // styles change no pixel
    expectSameShots("drawn.png", "redrawn.png");
    // BAD.PAT is refused by name, in a message over the scene.
    EXPECT_GT(countIn("bad.png", 150, 150, 460, 162, 7), 1000);
    EXPECT_GT(countIn("bad.png", 176, 152, 250, 159, 15), 30);
    // The live sample: a thick line with the first two pixels off; the live
    // swatch in the fill colour (white) with the first pixel of the first row off.
    EXPECT_EQ(countIn("line-live.png", 116, 154, 117, 156, 12), 0);
    EXPECT_EQ(countIn("line-live.png", 118, 154, 131, 156, 12), 14 * 3);
    EXPECT_EQ(shot("fill-live.png").at(328, 72), 0);
    EXPECT_EQ(shot("fill-live.png").at(329, 72), 15);
    // F4 after the load starts from GOOD.PAT's rows.
    EXPECT_EQ(shot("editor-good.png").at(191, 79), 0);
    EXPECT_EQ(shot("editor-good.png").at(205, 79), 15);
    std::vector<std::string> expected = kBoxes;
    for (const char* added : {"= 04 1EKC 03", "s 3J 5B 73 73 73 73 73 73 0F", "s 4Q 2D 4Q 2D 73 00 5O 1F 0F"})
        expected.push_back(added);
    EXPECT_EQ(storedCommands(), expected);
    EXPECT_EQ(testing_support::readBytes(folder_.file("MINE.PAT")), kGoodPattern);
}

TEST_F(MenuCommandScenario, ImportedTextIsCleanedPlacedLineByLineAndUndoneAsOneStep) {
    std::string text = "Name:\tJoe\r\n\x1b[1;33mYellow\x1b[0m text\r\n\r\nBell\x07 and\x1b[M notes\x0e end\r\n";
    for (int n = 5; n <= 30; ++n) text += "Line " + std::to_string(n) + "\r\n";
    folder_.write("LONG.TXT", text + "\x1a after the end");
    run("import_text.events");
    // 18 lines of 8 pixels fit from y 200; the empty third line stores nothing.
    std::vector<std::string> added = {"@ 0A 5K Name:   Joe", "@ 0A 5S Yellow text", "@ 0A 68 Bell and end"};
    const char* const kY[] = {"6G", "6O", "6W", "74", "7C", "7K", "7S", "80", "88", "8G", "8O", "8W", "94", "9C"};
    for (int n = 5; n <= 18; ++n) added.push_back(std::string("@ 0A ") + kY[n - 5] + " Line " + std::to_string(n));
    expectTheUsualPromises(added);
    EXPECT_GT(countIn("message.png", 200, 152, 440, 159, 7), 500) << "how many lines did not fit";
}

// The colours a shot's palette gives its sixteen colour numbers.
std::vector<std::array<int, 3>> paletteOf(const testing_support::IndexedPng& png) {
    std::vector<std::array<int, 3>> colours;
    for (const png_color& c : png.palette) colours.push_back({c.red, c.green, c.blue});
    return colours;
}

TEST_F(MenuCommandScenario, PaletteChangesShowAtOnceAndCancelPutsThemBack) {
    run("palette.events");
    const auto before = paletteOf(shot("before.png")), live = paletteOf(shot("live.png"));
    ASSERT_EQ(before.size(), 16u);
    ASSERT_EQ(live.size(), 16u);
    EXPECT_EQ(live[4], (std::array<int, 3>{0, 0, 255})) << "slot 4 shows EGA colour 9 while the dialog is open";
    EXPECT_EQ(paletteOf(shot("cancelled.png")), before);
    expectSameShots("before.png", "cancelled.png");
    // The screen and its colours after Ok are those F10 gives; F9 goes back to
    // the palette after the first Ok.
    expectSameShots("drawn.png", "redrawn.png");
    EXPECT_EQ(paletteOf(shot("drawn.png")), paletteOf(shot("redrawn.png")));
    EXPECT_NE(paletteOf(shot("drawn.png")), paletteOf(shot("after-a.png")));
    EXPECT_EQ(paletteOf(shot("undone.png")), paletteOf(shot("after-a.png")));
    std::vector<std::string> expected = kBoxes;
    expected.push_back("a 04 0C");
    expected.push_back("Q 00 0A 0K 03 0C 05 0K 07 1K 1L 1M 1N 1O 1P 1Q 1R");
    EXPECT_EQ(storedCommands(), expected);
}

}  // namespace
