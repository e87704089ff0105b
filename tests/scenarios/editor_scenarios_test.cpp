// The real editor, headless, driven by the replay scripts of this folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/indexed_png.h"
#include "support/program_run.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramResult;

const std::string kScenarios = std::string(QUORVA_SOURCE_DIR) + "/tests/scenarios/";

class EditorScenario : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.path().empty());
        fs::copy_file(kScenarios + "boxes.rip", folder_.file("BOXES.RIP"));
    }

    ProgramResult replay(const std::string& events, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {QUORVA_BINARY, "--replay", kScenarios + events};
        args.insert(args.end(), extra.begin(), extra.end());
        return testing_support::runProgram(folder_.path(), args);
    }

    bool exists(const std::string& name) const { return fs::exists(folder_.file(name)); }

    // The record count in the header of the table the editor left behind.
    int32_t recordCount() const {
        std::ifstream dbf(folder_.file("QUORVA.DBF"), std::ios::binary);
        unsigned char header[8] = {};
        dbf.read(reinterpret_cast<char*>(header), 8);
        if (!dbf) return -1;
        return header[4] | header[5] << 8 | header[6] << 16 | header[7] << 24;
    }

    testing_support::TempFolder folder_;
};

TEST_F(EditorScenario, AltXEndsTheEditorAndLeavesNoTableFiles) {
    ProgramResult r = replay("exit_with_alt_x.events", {"BOXES.RIP"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(exists("QUORVA.DBF"));
    EXPECT_FALSE(exists("QUORVA.DBT"));
}

TEST_F(EditorScenario, EventsRunningOutWriteTheShotAndExitWithThree) {
    ProgramResult r = replay("events_run_out.events", {"--shot", "end.png", "BOXES.RIP"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    // Left in place, as a crash would leave them: the scene's five commands.
    EXPECT_TRUE(exists("QUORVA.DBT"));
    EXPECT_EQ(recordCount(), 5);
    testing_support::IndexedPng shot = testing_support::readIndexedPng(folder_.file("end.png"));
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.at(60, 20), 15);    // inside the bar, in the default fill colour
    EXPECT_EQ(shot.at(150, 10), 12);   // the rectangle's top edge, in the colour set before it
    EXPECT_EQ(shot.at(300, 300), 12);  // on the diagonal line
    EXPECT_EQ(shot.at(150, 50), 0);    // inside the rectangle
}

TEST_F(EditorScenario, UpperCaseLettersEscapeEnterAndLeftClickDoNothing) {
    ProgramResult r = replay("keys_that_do_nothing.events", {"BOXES.RIP"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    testing_support::IndexedPng before = testing_support::readIndexedPng(folder_.file("before.png"));
    testing_support::IndexedPng after = testing_support::readIndexedPng(folder_.file("after.png"));
    ASSERT_TRUE(before.ok());
    ASSERT_TRUE(after.ok());
    EXPECT_EQ(before.pixels, after.pixels);
    EXPECT_EQ(recordCount(), 5);
}

TEST_F(EditorScenario, AltNGivesAFreshEmptyTableAndAClearScreen) {
    ProgramResult r = replay("new_file.events", {"BOXES.RIP"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_EQ(recordCount(), 0);
    testing_support::IndexedPng shot = testing_support::readIndexedPng(folder_.file("after-new.png"));
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(std::count(shot.pixels.begin(), shot.pixels.end(), 0), 640 * 350);
}

TEST_F(EditorScenario, AMalformedEventsLineStopsWithItsLineNumber) {
    ProgramResult r = replay("malformed.events");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("malformed.events:2"), std::string::npos) << r.err;
    EXPECT_FALSE(exists("QUORVA.DBF"));
}

TEST_F(EditorScenario, ASecondEditorInTheSameFolderExitsAndLeavesTheFirstOnesTable) {
    testing_support::RunningProgram first(
        folder_.path(), {QUORVA_BINARY, "--replay", kScenarios + "hold_the_folder.events", "BOXES.RIP"});
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (recordCount() != 5 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(recordCount(), 5) << "the first editor did not load its scene";

    ProgramResult second = replay("exit_with_alt_x.events");
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("already editing"), std::string::npos) << second.err;
    EXPECT_EQ(std::count(second.err.begin(), second.err.end(), '\n'), 1) << second.err;
    EXPECT_EQ(recordCount(), 5);
    EXPECT_TRUE(exists("QUORVA.DBT"));
}

}  // namespace
