// Shift-F1 and ?: the key table over the screen, closed by a key or a click.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "scenarios/editor_scenario.h"

namespace {

std::string firstStripRow(const std::string& path) {
    std::ifstream in(path);
    std::string title, row;
    std::getline(in, title);
    std::getline(in, row);
    return row;
}

// Pixels of `colour` inside a box of the shot.
int countColour(const testing_support::IndexedPng& png, int colour, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += png.at(x, y) == colour;
    return n;
}

TEST_F(EditorScenario, KeyTableCoversTheScreenAndLeavesItAsItWas) {
    const ProgramResult r = replay("key_table.events", {"BOXES.RIP"});
    ASSERT_EQ(r.exitCode, 3) << r.err;
    for (const char* shown : {"table.png", "table-again.png"}) {
        SCOPED_TRACE(shown);
        const testing_support::IndexedPng table = shot(shown);
        ASSERT_TRUE(table.ok());
        // Grey over the whole screen, key names in blue down both columns.
        EXPECT_GT(countColour(table, 7, 0, 0, 639, 349), 640 * 350 / 2);
        EXPECT_GT(countColour(table, 1, 8, 22, 80, 320), 500);
        EXPECT_GT(countColour(table, 1, 324, 22, 400, 300), 500);
    }
    EXPECT_EQ(firstStripRow(folder_.file("table.txt")), "this table of keys  BOXES.RIP  X 200 Y 150");
    // The key that closed the table started no line tool; the click drew nothing.
    EXPECT_EQ(firstStripRow(folder_.file("after-key.txt")), "Ready  BOXES.RIP  X 200 Y 150");
    EXPECT_EQ(firstStripRow(folder_.file("after-click.txt")), "Ready  BOXES.RIP  X 300 Y 200");
    expectSameShots("before.png", "after-key.png");
    expectSameShots("before.png", "after-click.png");
    EXPECT_EQ(recordCount(), 5);
}

}  // namespace
