// quorva --render: the scene as an indexed PNG, and its errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/indexed_png.h"
#include "support/program_run.h"
#include "support/temp_folder.h"

namespace {

using testing_support::IndexedPng;
using testing_support::readIndexedPng;

class RenderModeTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return folder_.file(name); }

    // quorva --render SCENE OUT; its exit code, with what it wrote on stderr in `errors`.
    int render(const std::string& scene, const std::string& png, std::string* errors = nullptr) {
        const testing_support::ProgramResult result =
            testing_support::runProgram(folder_.path(), {QUORVA_BINARY, "--render", path(scene), path(png)});
        if (errors) *errors = result.err;
        return result.exitCode;
    }

    testing_support::TempFolder folder_;
};

TEST_F(RenderModeTest, OnePaletteChangesThePngPalette) {
    // Palette entry 1 shows EGA value 4 (red); a solid bar in colour 1.
    folder_.write("PAL.RIP", "!|a0104|S0101|B00000A0A\r\n");
    ASSERT_EQ(render("PAL.RIP", "out.png"), 0);
    const IndexedPng png = readIndexedPng(path("out.png"));
    ASSERT_EQ(png.width, 640u);
    ASSERT_EQ(png.height, 350u);
    EXPECT_EQ(png.at(0, 0), 1);
    EXPECT_EQ(png.at(10, 10), 1);
    EXPECT_EQ(png.at(11, 11), 0);
    ASSERT_GE(png.palette.size(), 16u);
    EXPECT_EQ(png.palette[1].red, 0xAA);
    EXPECT_EQ(png.palette[1].green, 0x00);
    EXPECT_EQ(png.palette[1].blue, 0x00);
    EXPECT_EQ(png.palette[2].green, 0xAA);  // entry 2 still green
}

TEST_F(RenderModeTest, PauseIsAnsweredAtOnce) {
    folder_.write("PAUSE.RIP", "Hello @PAUSE@ there\r\n!|c0E|L00000A00\r\n");
    ASSERT_EQ(render("PAUSE.RIP", "out.png"), 0);
    const IndexedPng png = readIndexedPng(path("out.png"));
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.at(5, 0), 14);  // drawn after the pause
}

TEST_F(RenderModeTest, MissingFileNamesTheFileAndFails) {
    std::string errors;
    EXPECT_EQ(render("NONE.RIP", "out.png", &errors), 1);
    EXPECT_NE(errors.find("NONE.RIP"), std::string::npos) << errors;
    EXPECT_NE(errors.find("No such file"), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_FALSE(std::filesystem::exists(path("out.png")));
}

TEST_F(RenderModeTest, UnwritablePngFails) {
    folder_.write("A.RIP", "!|L00000A0A\r\n");
    std::string errors;
    EXPECT_EQ(render("A.RIP", "no/such/out.png", &errors), 1);
    EXPECT_NE(errors.find("out.png"), std::string::npos) << errors;
}

TEST_F(RenderModeTest, UnusableValueDoesNotEndTheRender) {
    // Line thickness 2 is no BGI width: the setting is ignored, the rest is drawn.
    folder_.write("BAD.RIP", "!|L00000A0A|=00000002|c0E|L00050A05\r\n");
    std::string errors;
    EXPECT_EQ(render("BAD.RIP", "out.png", &errors), 0) << errors;
    const IndexedPng png = readIndexedPng(path("out.png"));
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.at(5, 5), 14);
}

}  // namespace
