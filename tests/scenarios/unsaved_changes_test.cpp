// Saving and leaving: nothing is lost by a key, and a changed scene is never
// left without a question.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "scenarios/editor_scenario.h"

namespace {

std::string statusRows(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

std::string firstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

TEST_F(EditorScenario, EscapeAtThePromptWritesNothingAndASaveNamesTheScene) {
    std::ofstream(folder_.file("QUORVA.DAT")) << "BACKUP Y\r\n";
    ProgramResult r = replay("unsaved_changes.events", {"BOXES.RIP"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_EQ(firstLine(folder_.file("changed.txt")), "Quorva - BOXES.RIP *");
    EXPECT_EQ(firstLine(folder_.file("escaped.txt")), "Quorva - BOXES.RIP *");
    EXPECT_FALSE(exists("BOXES.BAK"));  // Escape saved nothing, under no name
    EXPECT_EQ(firstLine(folder_.file("saved.txt")), "Quorva - SAVED.RIP");
    EXPECT_EQ(firstLine(folder_.file("changed-again.txt")), "Quorva - SAVED.RIP *");
    // The second F3 proposed the saved name: Enter wrote it again.
    EXPECT_EQ(firstLine(folder_.file("saved-again.txt")), "Quorva - SAVED.RIP");
    EXPECT_TRUE(exists("SAVED.BAK"));
    // The strip's size is the size of the file a save writes.
    const auto savedBytes = std::filesystem::file_size(folder_.file("SAVED.RIP"));
    EXPECT_NE(statusRows(folder_.file("saved-again.txt")).find("7 records  " + std::to_string(savedBytes) + " bytes"),
              std::string::npos);
    // Alt-X, Alt-N and F2 asked; No kept the scene with its seven commands.
    const testing_support::IndexedPng question = shot("question.png"), kept = shot("kept.png");
    ASSERT_TRUE(question.ok() && kept.ok());
    EXPECT_EQ(question.at(100, 150), 7);  // the question's panel
    EXPECT_EQ(firstLine(folder_.file("kept.txt")), "Quorva - SAVED.RIP *");
    EXPECT_EQ(recordCount(), 8);
    EXPECT_EQ(kept.at(30, 300), 12);  // the third pixel, in the scene's drawing colour
}

}  // namespace

namespace {

TEST_F(EditorScenario, YesOnTheQuestionLeavesAChangedScene) {
    ProgramResult r = replay("unsaved_changes_leave.events", {"BOXES.RIP"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(exists("QUORVA.DBF"));
}

}  // namespace
