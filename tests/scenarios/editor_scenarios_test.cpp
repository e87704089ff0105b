// The real editor, headless, driven by the replay scripts of this folder.
#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

#include "scenarios/editor_scenario.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramResult;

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

// The editor never shows a command it could not store: under a file size
// limit the table cannot take one more record, and the line drawn goes with a
// message instead of vanishing at the next redraw.
TEST_F(EditorScenario, CommandTheTableCannotTakeIsSaidAndNotShown) {
    std::string scene = "!|c0E|B0A0A2S2S|c0C|R3C0A5U2S|L00009P9P\r\n";
    for (int i = 0; i < 170; ++i) scene += "!|c0F\r\n";  // a table of 20 KB, larger than a shot
    std::ofstream(folder_.file("BIG.RIP"), std::ios::binary) << scene;
    ASSERT_EQ(replay("events_run_out.events", {"BIG.RIP"}).exitCode, 3);
    const rlim_t tableBytes = fs::file_size(folder_.file("QUORVA.DBF"));
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit limited = old;
    limited.rlim_cur = tableBytes + 50;  // room for no further record
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const auto oldSignal = ::signal(SIGXFSZ, SIG_IGN);
    ProgramResult r = replay("store_refused.events", {"BIG.RIP"});
    ::signal(SIGXFSZ, oldSignal);
    ::setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_EQ(recordCount(), 175);
    const testing_support::IndexedPng message = shot("message.png");
    ASSERT_TRUE(message.ok());
    EXPECT_EQ(message.at(60, 150), 7);  // the message panel
    expectSameShots("after.png", "redrawn.png");
    const testing_support::IndexedPng after = shot("after.png");
    ASSERT_TRUE(after.ok());
    EXPECT_NE(after.at(200, 125), 15);  // the middle of the line drawn
}

TEST_F(EditorScenario, LoadThatCannotMakeItsTableSaysSoAndGoesOnEmpty) {
    fs::create_directory(folder_.file("QUORVA.DBF"));
    ProgramResult r = replayOverLeftTable("load_fails.events", {"BOXES.RIP"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    const testing_support::IndexedPng box = shot("box.png"), after = shot("after.png");
    ASSERT_TRUE(box.ok() && after.ok());
    EXPECT_EQ(box.at(100, 100), 7);  // the panel
    EXPECT_EQ(std::count(after.pixels.begin(), after.pixels.end(), 0), 640 * 350);  // no half scene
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

// Pixels of `colour` in rows top..bottom of a shot.
int countInRows(const testing_support::IndexedPng& png, int top, int bottom, int colour) {
    return static_cast<int>(std::count(png.pixels.begin() + top * 640, png.pixels.begin() + (bottom + 1) * 640, colour));
}

TEST_F(EditorScenario, PauseCodeWaitsInAMessageBoxForAKey) {
    fs::copy_file(kScenarios + "pause.rip", folder_.file("PAUSE.RIP"));
    ProgramResult r = replay("pause_box.events", {"PAUSE.RIP"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    testing_support::IndexedPng paused = testing_support::readIndexedPng(folder_.file("paused.png"));
    testing_support::IndexedPng resumed = testing_support::readIndexedPng(folder_.file("resumed.png"));
    ASSERT_TRUE(paused.ok());
    ASSERT_TRUE(resumed.ok());
    // The grey panel with its white message in row 20, and the text after the code not yet drawn.
    EXPECT_GT(countInRows(paused, 148, 160, 7), 3000);
    EXPECT_GT(countInRows(paused, 152, 159, 15), 200);
    EXPECT_EQ(countInRows(paused, 16, 23, 14), 0);
    // After the key: the box is gone and the redraw went on.
    EXPECT_EQ(countInRows(resumed, 140, 170, 7), 0);
    EXPECT_GT(countInRows(resumed, 16, 23, 14), 20);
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

    ProgramResult second = replayOverLeftTable("exit_with_alt_x.events");
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("already editing"), std::string::npos) << second.err;
    EXPECT_EQ(std::count(second.err.begin(), second.err.end(), '\n'), 1) << second.err;
    EXPECT_EQ(recordCount(), 5);
    EXPECT_TRUE(exists("QUORVA.DBT"));
}

}  // namespace
