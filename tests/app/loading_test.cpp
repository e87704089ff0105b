// Loading a scene by name: the three places a name is looked for, the not-found
// box, the load box and the screen frame.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app_state.h"
#include "app/load_gauge.h"
#include "app/loading.h"
#include "platform/bgi/graphics.h"
#include "scene/scene_table.h"
#include "support/scene_on_screen.h"
#include "toolkit/key_wait.h"

namespace {

struct LoadCase {
    const char* name;
    const char* passed;
    std::vector<const char*> files;
    const char* config;  // QUORVA.DAT, or nullptr
    int16_t result;
    const char* currentFileName;
    // loadRipByName rewrites the string it is given: "demo" comes back as "DEMO", without the .RIP
    // it added, and a name that is not found comes back empty.
    const char* nameAfter;
};

// Some files differ in case from the expected currentFileName, so a lookup that minds case fails
// here: NEW\DEMO.RIP has to find new/DEMO.RIP.
const std::vector<LoadCase> kCases = {
    {"UpperCasedWithRipAppended", "demo", {"DEMO.RIP"}, nullptr, -1, "DEMO.RIP", "DEMO"},
    {"LettersMatchWithoutCase", "demo", {"demo.rip"}, nullptr, -1, "DEMO.RIP", "DEMO"},
    {"NameThatOpensKeepsItsCase", "Demo.rip", {"Demo.rip"}, nullptr, -1, "Demo.rip", "Demo.rip"},
    {"NameWithADotGetsNoExtension", "pic.x", {"rips/PIC.X"}, "RIPPATH RIPS\n", -1, "RIPS\\PIC.X",
     "PIC.X"},
    {"InTheRipFolder", "demo", {"rips/DEMO.RIP"}, "RIPPATH RIPS\n", -1, "RIPS\\DEMO.RIP", "DEMO"},
    {"LastRipPathCounts", "demo", {"new/DEMO.RIP"}, "RIPPATH old\nRIPPATH new\n", -1,
     "NEW\\DEMO.RIP", "DEMO"},
    {"NotFoundKeepsTheLastNameTried", "nope", {}, "RIPPATH RIPS\n", 0, "RIPS\\NOPE.RIP", ""},
    {"FolderIsNoFile", "demo", {"demo.rip/x"}, nullptr, 0, "DEMO.RIP", ""},
};

class LoadByNameTest : public testing_support::SceneTest, public ::testing::WithParamInterface<LoadCase> {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Without this a not-found case would stop at the box, waiting for a key that nothing in
        // the test presses.
        toolkit::setAnswerWaitsAtOnce(true);
    }
};

TEST_P(LoadByNameTest, FindsTheFile) {
    const LoadCase& c = GetParam();
    for (const char* file : c.files) {
        const std::filesystem::path path(file);
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        // Two commands, hence the 2 records expected below. The digits are base 36: c0E sets
        // colour 14 and the line runs from (0, 0) to (10, 0), 11 pixels with both ends.
        folder_.write(file, "!|c0E|L00000A00\r\n");
    }
    if (c.config) folder_.write("QUORVA.DAT", c.config);
    std::string name = c.passed;
    EXPECT_EQ(app::loadRipByName(name), c.result);
    EXPECT_EQ(app::currentFileName, c.currentFileName);
    EXPECT_EQ(name, c.nameAfter);
    // The table has to be open after a failed load too, only with no records in it.
    ASSERT_TRUE(scene::tableOpen());
    if (c.result == -1) {
        EXPECT_EQ(scene::recordCount(), 2);
        EXPECT_EQ(countColour(0, 0, 10, 0, 14), 11);  // drawn
    } else {
        EXPECT_EQ(scene::recordCount(), 0);
        EXPECT_EQ(countColour(0, 0, 639, 349, 0), 640 * 350);  // cleared after the box
    }
}

INSTANTIATE_TEST_SUITE_P(Names, LoadByNameTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using LoadBoxTest = testing_support::SceneTest;

TEST_F(LoadBoxTest, ScreenFrameBordersAndPattern) {
    app::drawScreenFrame();
    EXPECT_EQ(pixel(0, 0), 1);      // the blue border bars
    EXPECT_EQ(pixel(639, 349), 1);
    EXPECT_EQ(pixel(100, 1), 9);    // light blue lines
    EXPECT_EQ(pixel(100, 3), 13);   // light magenta line
    EXPECT_EQ(pixel(100, 4), 9);
    EXPECT_EQ(pixel(637, 100), 9);
    // The pattern: column 0 of every 8 and the bottom rows of each cell.
    EXPECT_EQ(pixel(16, 16), 9);
    // Column 1, row 0 of its cell stays background; y = 23 is 2 * 8 + 7, the cell's last row,
    // which is drawn.
    EXPECT_EQ(pixel(17, 16), 0);
    EXPECT_EQ(pixel(17, 23), 9);
    // The fill setting outlives the call: still the user pattern, but in colour 1 and not the 9
    // seen in the pattern's pixels.
    bgi::fillsettingstype fill;
    bgi::getfillsettings(&fill);
    EXPECT_EQ(fill.pattern, bgi::USER_FILL);
    EXPECT_EQ(fill.color, 1);
}

TEST_F(LoadBoxTest, LoadBoxLeavesARedFillForTheGauge) {
    app::showLoadBox("DEMO.RIP");
    EXPECT_EQ(pixel(75, 130), 7);  // the grey panel
    EXPECT_GT(countColour(150, 140, 490, 147, 9), 20);  // "Reading in file: DEMO.RIP"
    // The areas are sized in 8-pixel characters: 212 to 219 holds one, 428 to 451 holds three.
    // They flank the gauge, which spans 220 to 420.
    EXPECT_GT(countColour(212, 160, 219, 167, 9), 0);   // "0"
    EXPECT_GT(countColour(428, 160, 451, 167, 9), 0);   // "100"
    bgi::fillsettingstype fill;
    bgi::getfillsettings(&fill);
    EXPECT_EQ(fill.pattern, bgi::SOLID_FILL);
    EXPECT_EQ(fill.color, bgi::RED);
}

// The values follow 220 + 200 * position / size, cut to a whole number: 1 of 3 adds 66.67 and
// gives 286. Size 0 has no quotient and counts as full.
TEST(LoadGauge, BarEndScalesWithThePositionRead) {
    EXPECT_EQ(app::gaugeRight(0, 1000), 220);
    EXPECT_EQ(app::gaugeRight(500, 1000), 320);
    EXPECT_EQ(app::gaugeRight(1000, 1000), 420);
    EXPECT_EQ(app::gaugeRight(1, 3), 286);  // whole part of 286.67
    EXPECT_EQ(app::gaugeRight(0, 0), 420);  // an empty file is read at once
}

}  // namespace
