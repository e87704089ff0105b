// quorva --render: the scene as an indexed PNG, and its errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "render_test_support.h"

namespace {

using render_test::IndexedPng;
using render_test::runQuorva;

// Runs the built program as a process of its own, so a test can judge only its exit code, its
// error output and the PNG it leaves.
class RenderModeTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return folder_.path() + "/" + name; }
    render_test::TempFolder folder_;
};

TEST_F(RenderModeTest, OnePaletteChangesThePngPalette) {
    // Palette entry 1 shows EGA value 4 (red); a solid bar in colour 1.
    folder_.writeFile("PAL.RIP", "!|a0104|S0101|B00000A0A\r\n");
    ASSERT_EQ(runQuorva("--render " + path("PAL.RIP") + " " + path("out.png")), 0);
    IndexedPng png;
    ASSERT_TRUE(render_test::readIndexedPng(path("out.png"), &png));
    ASSERT_EQ(png.width, 640);
    ASSERT_EQ(png.height, 350);
    // In base 36 the bar runs from 0000 to 0A0A, which is (10, 10) with that corner included; (11,
    // 11) is outside.
    EXPECT_EQ(png.pixels[0], 1);
    EXPECT_EQ(png.pixels[10 * 640 + 10], 1);
    EXPECT_EQ(png.pixels[11 * 640 + 11], 0);
    ASSERT_GE(png.paletteRgb.size(), 16u * 3);
    // Three bytes an entry put entry 1 at index 3: AA, 00, 00 is EGA red.
    EXPECT_EQ(png.paletteRgb[3], 0xAA);
    EXPECT_EQ(png.paletteRgb[4], 0x00);
    EXPECT_EQ(png.paletteRgb[5], 0x00);
    EXPECT_EQ(png.paletteRgb[2 * 3 + 1], 0xAA);  // entry 2 still green
}

TEST_F(RenderModeTest, PauseIsAnsweredAtOnce) {
    folder_.writeFile("PAUSE.RIP", "Hello @PAUSE@ there\r\n!|c0E|L00000A00\r\n");
    // Were the pause to wait for a key, the run would time out and give -1 instead of 0.
    ASSERT_EQ(runQuorva("--render " + path("PAUSE.RIP") + " " + path("out.png")), 0);
    IndexedPng png;
    ASSERT_TRUE(render_test::readIndexedPng(path("out.png"), &png));
    EXPECT_EQ(png.pixels[5], 14);  // drawn after the pause
}

TEST_F(RenderModeTest, MissingFileNamesTheFileAndFails) {
    std::string errors;
    EXPECT_EQ(runQuorva("--render " + path("NONE.RIP") + " " + path("out.png"), &errors), 1);
    EXPECT_NE(errors.find("NONE.RIP"), std::string::npos) << errors;
    EXPECT_NE(errors.find("No such file"), std::string::npos) << errors;
    // A single line end means that the failure is reported on one line.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_FALSE(std::filesystem::exists(path("out.png")));
}

TEST_F(RenderModeTest, UnwritablePngFails) {
    // The scene itself can be drawn, so the failure has to come from the folder no/such, which
    // does not exist.
    folder_.writeFile("A.RIP", "!|L00000A0A\r\n");
    std::string errors;
    EXPECT_EQ(runQuorva("--render " + path("A.RIP") + " " + path("no/such/out.png"), &errors), 1);
    EXPECT_NE(errors.find("out.png"), std::string::npos) << errors;
}

TEST_F(RenderModeTest, UnusableValueDoesNotEndTheRender) {
    // Line thickness 2 is no BGI width: the setting is ignored, the rest is drawn.
    folder_.writeFile("BAD.RIP", "!|L00000A0A|=00000002|c0E|L00050A05\r\n");
    std::string errors;
    EXPECT_EQ(runQuorva("--render " + path("BAD.RIP") + " " + path("out.png"), &errors), 0)
        << errors;
    IndexedPng png;
    ASSERT_TRUE(render_test::readIndexedPng(path("out.png"), &png));
    // The first line is a diagonal through (5, 5) in the starting colour, so 14 there shows that
    // both commands after the ignored setting were carried out.
    EXPECT_EQ(png.pixels[5 * 640 + 5], 14);
}

}  // namespace
