// A scene table in a temporary folder, with helpers that read RIP bytes into it,
// store records and write the scene back, and a short text form of a record.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "rip/rip_reader.h"
#include "rip/rip_writer.h"
#include "scene/command_kinds.h"
#include "scene/scene_table.h"
#include "scene/store_command.h"
#include "scene/scene_trailer.h"
#include "support/current_folder.h"
#include "support/table_folder.h"
#include "support/temp_folder.h"

// A record as the table gives it back: fcode and parms without their padding.
struct Rec {
    std::string fcode;
    std::vector<std::string> parms;  // parm1.. up to the last one not blank
    std::string text;
    std::string descrip;

    bool operator==(const Rec& other) const {
        return fcode == other.fcode && parms == other.parms && text == other.text;
    }
};

// "L/00/00/HR/9P", "T :Hi", "TX :Hello\n": fcode, parms after "/", text after " :".
inline std::string show(const Rec& r) {
    std::string s = r.fcode;
    for (const std::string& p : r.parms) s += "/" + p;
    if (!r.text.empty()) s += " :" + r.text;
    return s;
}

inline std::string trimBlanks(std::string s) {
    size_t end = s.find_last_not_of(' ');
    s.erase(end == std::string::npos ? 0 : end + 1);
    return s;
}

class RipTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        scene::clearTrailer();
    }

    // The records of the open table.
    static std::vector<Rec> records() {
        std::vector<Rec> out;
        int32_t count = scene::recordCount();
        for (int32_t n = 1; n <= count; ++n) {
            scene::clearRecord();
            scene::loadRecord(n);
            const scene::CommandRecord& c = scene::current();
            Rec r{trimBlanks(c.fcode), {}, c.longText, trimBlanks(c.descrip)};
            int last = 16;
            while (last > 0 && trimBlanks(c.parm[last]).empty()) --last;
            for (int i = 1; i <= last; ++i) r.parms.push_back(trimBlanks(c.parm[i]));
            out.push_back(r);
        }
        return out;
    }

    // Reads bytes as a .RIP file and returns the scene's records (table left open).
    static std::vector<Rec> read(const std::string& bytes, rip::ReadProgress* progress = nullptr) {
        scene::closeTable();
        EXPECT_TRUE(rip::readRipBytes(bytes, progress));
        EXPECT_TRUE(scene::openTable());
        return records();
    }

    static std::vector<std::string> shown(const std::vector<Rec>& recs) {
        std::vector<std::string> out;
        for (const Rec& r : recs) out.push_back(show(r));
        return out;
    }

    static scene::CommandKind kindOf(const std::string& fcode) {
        return scene::kindOfFcode(fcode).value_or(scene::CommandKind{0});
    }

    // A fresh table holding these records, stored as a producer would.
    static void storeScene(const std::vector<Rec>& recs) {
        scene::closeTable();
        scene::deleteTable();
        ASSERT_TRUE(scene::createTable());
        ASSERT_TRUE(scene::openTable());
        scene::currentRecord() = 0;
        for (size_t i = 0; i < recs.size(); ++i) {
            scene::clearRecord();
            scene::current().fcode = recs[i].fcode;
            for (size_t p = 0; p < recs[i].parms.size(); ++p) scene::current().parm[p + 1] = recs[i].parms[p];
            scene::current().longText = recs[i].text;
            scene::storeCommand(kindOf(recs[i].fcode), scene::kAppend);
        }
    }

    // The .RIP bytes of the open table, line ends as carriage return and line feed.
    static std::string write() { return rip::writeRipText(); }

    // The same bytes with carriage returns taken out, for readable expectations.
    static std::string writeLf() {
        std::string bytes = write();
        std::string out;
        for (char c : bytes)
            if (c != '\r') out += c;
        return out;
    }

    testing_support::TableFolder table;
    const testing_support::TempFolder& folder = table.folder();
};

// A scene of two records in the open table, its .RIP bytes, and a folder of files
// that is the current folder while the test runs.
class SaveTest : public RipTest {
protected:
    void SetUp() override {
        RipTest::SetUp();
        inside_ = std::make_unique<testing_support::CurrentFolder>(files.path());
        read("!|L00001111|c0F\n");  // a scene of two records, table open
        sceneBytes = write();
    }
    void TearDown() override {
        inside_.reset();
        RipTest::TearDown();
    }
    static void put(const std::string& name, const std::string& bytes) {
        const std::filesystem::path folder = std::filesystem::path(name).parent_path();
        std::filesystem::create_directories(folder.empty() ? "." : folder);
        std::ofstream(name, std::ios::binary) << bytes;
    }

    testing_support::TempFolder files;
    std::string sceneBytes;

private:
    std::unique_ptr<testing_support::CurrentFolder> inside_;
};
