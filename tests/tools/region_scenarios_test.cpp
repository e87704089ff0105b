// Move Region (Ctrl-M) in the real editor: the Copy Region record from the
// clicked points, the copy on screen as F10 draws it, a cancel and an undo.
#include <gtest/gtest.h>

#include <string>

#include "scene/meganum.h"
#include "tools/text_scenario.h"

namespace {

class RegionScenario : public TextScenario {};

// A light red bar at (100, 50)-(150, 80).
constexpr const char* kRedBar = "!|S010C|B2S1E4628\r\n";

TEST_F(RegionScenario, MoveRegionCopiesTheRegionToTheClickedRowAsF10Does) {
    folder_.write("BAR.RIP", kRedBar);
    run("move_region.events", "BAR.RIP");
    ASSERT_EQ(records_.size(), 3u) << "the cancelled move stores nothing, the last one is undone";
    std::string stored = records_[2].fcode;
    for (const std::string& p : records_[2].parm) stored += p;
    std::string expected = "1G";
    for (int v : {100, 50, 150, 80, 0, 200}) expected += scene::encodeMega2(static_cast<int16_t>(v));
    EXPECT_EQ(stored, expected);
    const testing_support::IndexedPng drawn = shot("drawn.png");
    ASSERT_TRUE(drawn.ok());
    EXPECT_EQ(drawn.at(100, 200), 12) << "the copy keeps x";
    EXPECT_EQ(drawn.at(150, 230), 12);
    EXPECT_EQ(drawn.at(151, 230), 0);
    EXPECT_EQ(drawn.at(100, 231), 0);
    EXPECT_EQ(drawn.at(120, 60), 12) << "the region itself stays";
    EXPECT_EQ(litPixels("band.png", 100, 200, 150, 200), 51) << "the outline at the pointer's row";
    expectSameShots("drawn.png", "redrawn.png");
    expectSameShots("drawn.png", "cancelled.png");
    expectSameShots("drawn.png", "undone.png");
}

}  // namespace
