// The real editor, headless, run on a replay script of tests/scenarios in a
// folder of its own holding BOXES.RIP (five commands).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "scene/scene_table.h"
#include "support/indexed_png.h"
#include "support/program_run.h"
#include "support/temp_folder.h"

inline const std::string kScenarios = std::string(QUORVA_SOURCE_DIR) + "/tests/scenarios/";

class EditorScenario : public ::testing::Test {
protected:
    using ProgramResult = testing_support::ProgramResult;

    void SetUp() override {
        ASSERT_FALSE(folder_.path().empty());
        std::filesystem::copy_file(kScenarios + "boxes.rip", folder_.file("BOXES.RIP"));
    }

    // A replay started as after a clean exit of the one before: the scene table
    // an earlier run of the test left (its events ran out) is removed first, so
    // the editor does not offer it for recovery.
    ProgramResult replay(const std::string& events, std::vector<std::string> extra = {}) {
        std::filesystem::remove(folder_.file("QUORVA.DBF"));
        std::filesystem::remove(folder_.file("QUORVA.DBT"));
        return replayOverLeftTable(events, std::move(extra));
    }

    // A replay that finds whatever the runs before it left.
    ProgramResult replayOverLeftTable(const std::string& events, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {QUORVA_BINARY, "--replay", kScenarios + events};
        args.insert(args.end(), extra.begin(), extra.end());
        return testing_support::runProgram(folder_.path(), args);
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(folder_.file(name)); }

    // The record count in the header of the table the editor left behind.
    int32_t recordCount() const {
        std::ifstream dbf(folder_.file("QUORVA.DBF"), std::ios::binary);
        unsigned char header[8] = {};
        dbf.read(reinterpret_cast<char*>(header), 8);
        if (!dbf) return -1;
        return header[4] | header[5] << 8 | header[6] << 16 | header[7] << 24;
    }

    testing_support::TempFolder folder_;

    // A screenshot the script wrote.
    testing_support::IndexedPng shot(const std::string& name) const {
        return testing_support::readIndexedPng(folder_.file(name));
    }

    // Two screenshots the script wrote hold the same pixels.
    void expectSameShots(const std::string& a, const std::string& b) const {
        const testing_support::IndexedPng first = shot(a), second = shot(b);
        ASSERT_TRUE(first.ok() && second.ok()) << a << ", " << b;
        EXPECT_TRUE(first.pixels == second.pixels) << a << " and " << b << " differ";
    }

    // The records of the scene table the editor left behind (its events ran out).
    std::vector<scene::CommandRecord> storedRecords() const {
        std::vector<scene::CommandRecord> records;
        scene::setTableFolder(folder_.path());
        scene::setErrorLog(folder_.file("QUORVA.ERR"));
        scene::startTableLibrary(20);
        if (scene::openTable()) {
            for (int32_t n = 1; n <= scene::recordCount(); ++n) {
                scene::clearRecord();
                if (scene::loadRecord(n)) records.push_back(scene::current());
            }
        }
        scene::closeTable();
        scene::stopTableLibrary();
        scene::setErrorLog("");
        scene::setTableFolder(".");
        return records;
    }

    // Each record left in the table: fcode and the parameters it holds, then its
    // text, blank-separated.
    std::vector<std::string> storedCommands() const {
        std::vector<std::string> out;
        for (const scene::CommandRecord& r : storedRecords()) {
            std::string line = trimmed(r.fcode);
            for (int p = 1; p <= 16; ++p)
                if (std::string v = trimmed(r.parm[p]); !v.empty()) line += " " + v;
            if (!r.longText.empty()) line += " " + r.longText;
            out.push_back(line);
        }
        return out;
    }

    // A table field without its padding blanks.
    static std::string trimmed(std::string field) {
        while (!field.empty() && field.back() == ' ') field.pop_back();
        return field;
    }
};
