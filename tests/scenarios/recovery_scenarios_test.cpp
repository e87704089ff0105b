// An editor that did not end leaves its scene table; the next editor in that
// folder offers it back instead of deleting it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "scenarios/editor_scenario.h"

namespace {

using testing_support::ProgramResult;

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Recovery : public EditorScenario {
protected:
    // An editor on BOXES.RIP whose events run out, as if it had been killed.
    void leaveATable() {
        ProgramResult first = replay("events_run_out.events", {"BOXES.RIP"});
        ASSERT_EQ(first.exitCode, 3) << first.err;
        ASSERT_EQ(recordCount(), 5);
    }
};

TEST_F(Recovery, YesBringsBackEveryRecordReadyToSave) {
    leaveATable();
    ProgramResult converted = testing_support::runProgram(
        folder_.path(), {QUORVA_BINARY, "--convert", "BOXES.RIP", "EXPECTED.RIP"});
    ASSERT_EQ(converted.exitCode, 0) << converted.err;

    ProgramResult second = replayOverLeftTable("recover_yes.events");
    EXPECT_EQ(second.exitCode, 0) << second.err;
    ASSERT_TRUE(exists("OUT.RIP"));
    EXPECT_EQ(bytesOf(folder_.file("OUT.RIP")), bytesOf(folder_.file("EXPECTED.RIP")));
    testing_support::IndexedPng shot = this->shot("recovered.png");
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.at(60, 20), 15);    // the bar, drawn again
    EXPECT_EQ(shot.at(300, 300), 12);  // the diagonal line
}

TEST_F(Recovery, NoMovesTheTableAsideAndStartsEmpty) {
    leaveATable();
    const std::string table = bytesOf(folder_.file("QUORVA.DBF"));
    const std::string memo = bytesOf(folder_.file("QUORVA.DBT"));
    // An older generation is replaced.
    std::ofstream(folder_.file("QUORVA.DBF.OLD")) << "older";

    ProgramResult second = replayOverLeftTable("recover_no.events");
    EXPECT_EQ(second.exitCode, 3) << second.err;
    EXPECT_EQ(bytesOf(folder_.file("QUORVA.DBF.OLD")), table);
    EXPECT_EQ(bytesOf(folder_.file("QUORVA.DBT.OLD")), memo);
    EXPECT_EQ(recordCount(), 0);
    testing_support::IndexedPng question = shot("question.png"), empty = shot("empty.png");
    ASSERT_TRUE(question.ok() && empty.ok());
    EXPECT_EQ(question.at(270, 170), 7);  // the Yes button's face
    EXPECT_EQ(empty.at(60, 20), 0);       // no bar: the scene is empty
}

// A table whose header does not hold together (a header length, a record
// length or field widths out of step) is refused with its reason, kept aside,
// and the editor starts empty instead of failing on every start.
TEST_F(Recovery, DamagedTableIsKeptAsideWithTheReason) {
    const struct {
        const char* damage;
        size_t at;
        std::string bytes;
    } kCases[] = {
        {"header length zero", 8, std::string(2, '\0')},
        {"record length one", 10, std::string("\x01\x00", 2)},
        {"fcode one wider", 32 + 16, "\x03"},
    };
    leaveATable();
    const std::string left = bytesOf(folder_.file("QUORVA.DBF"));
    const std::string memo = bytesOf(folder_.file("QUORVA.DBT"));
    for (const auto& c : kCases) {
        std::string damaged = left;
        damaged.replace(c.at, c.bytes.size(), c.bytes);
        std::filesystem::remove(folder_.file("QUORVA.DBF.OLD"));
        std::ofstream(folder_.file("QUORVA.DBF"), std::ios::binary) << damaged;
        std::ofstream(folder_.file("QUORVA.DBT"), std::ios::binary) << memo;

        ProgramResult run = replayOverLeftTable("recover_damaged.events");
        EXPECT_EQ(run.exitCode, 3) << c.damage << ": " << run.err;
        EXPECT_EQ(bytesOf(folder_.file("QUORVA.DBF.OLD")), damaged) << c.damage;
        EXPECT_EQ(recordCount(), 0) << c.damage;
        testing_support::IndexedPng message = shot("damaged.png"), empty = shot("empty.png");
        ASSERT_TRUE(message.ok() && empty.ok()) << c.damage;
        EXPECT_EQ(message.at(20, 164), 7) << c.damage;  // the message panel, two lines high
        EXPECT_EQ(empty.at(20, 164), 0) << c.damage;
        EXPECT_EQ(empty.at(60, 20), 0) << c.damage;  // no bar: the scene is empty
    }
}

// The hidden temporaries killed runs left beside their targets go at the next
// start in the folder; other hidden files, and temporaries a run may still be
// writing, stay.
TEST_F(Recovery, LeftTemporariesOfOwnFilesAreRemovedAtStart) {
    const std::vector<std::string> left = {".OUT.RIP.a1B2c3", ".QUORVA.DBF.Xy9Z0q", ".shot.png.000000",
                                           ".QUORVA.DBT.ab12CD.old"};
    const std::vector<std::string> kept = {".notes.txt.a1B2c3", ".OUT.RIP.abc", ".OUT.RIP.a1B2c3d", ".fresh.RIP.a1B2c3"};
    for (const std::string& name : left) std::ofstream(folder_.file(name)) << "half";
    for (const std::string& name : kept) std::ofstream(folder_.file(name)) << "keep";
    const auto anHourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const std::string& name : left) std::filesystem::last_write_time(folder_.file(name), anHourAgo);
    for (const std::string& name : kept)
        if (name != ".fresh.RIP.a1B2c3") std::filesystem::last_write_time(folder_.file(name), anHourAgo);

    ProgramResult r = replay("exit_with_alt_x.events", {"BOXES.RIP"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    for (const std::string& name : left) EXPECT_FALSE(exists(name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(exists(name)) << name;
}

TEST_F(Recovery, NoQuestionWithoutALeftTable) {
    ProgramResult r = replay("recover_no.events", {"BOXES.RIP"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_FALSE(exists("QUORVA.DBF.OLD"));
    EXPECT_EQ(recordCount(), 5);
}

}  // namespace
