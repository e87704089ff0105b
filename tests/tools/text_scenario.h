// The editor replayed on a text-tool or text-window script, with the records it
// left in its scene table and the screenshots it wrote.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/editor_scenario.h"
#include "scene/command_record.h"
#include "toolkit/strings.h"

class TextScenario : public EditorScenario {
protected:
    // A record as stored, its fields without their padding.
    struct Stored {
        std::string fcode;
        std::vector<std::string> parm;  // parm[1]..parm[16]
        std::string text;
    };

    // Replays the script on `file` (when given) and expects the events to run out.
    void run(const std::string& events, const std::string& file = "") {
        const ProgramResult r = file.empty() ? replay(events) : replay(events, {file});
        ASSERT_EQ(r.exitCode, 3) << r.err;
        records_ = readRecords();
    }

    void expectSameShots(const std::string& a, const std::string& b) const {
        const testing_support::IndexedPng first = shot(a), second = shot(b);
        ASSERT_TRUE(first.ok() && second.ok()) << a << ", " << b;
        EXPECT_TRUE(first.pixels == second.pixels) << a << " and " << b << " differ";
    }

    // Pixels of the rectangle (inclusive) that are not black.
    int litPixels(const std::string& png, int left, int top, int right, int bottom) const {
        const testing_support::IndexedPng image = shot(png);
        int lit = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) lit += image.at(x, y) != 0;
        return lit;
    }

    std::vector<Stored> records_;

private:
    std::vector<Stored> readRecords() const {
        std::vector<Stored> out;
        scene::setTableFolder(folder_.path());
        scene::setErrorLog(folder_.file("TEST.ERR"));
        scene::startTableLibrary(20);
        if (scene::openTable()) {
            for (int32_t n = 1; n <= scene::recordCount(); ++n) {
                scene::clearRecord();
                scene::loadRecord(n);
                scene::CommandRecord& r = scene::current();
                Stored stored{r.fcode, {}, r.longText};
                toolkit::trimRight(stored.fcode);
                for (std::string& p : r.parm) stored.parm.push_back(toolkit::trimRight(p));
                out.push_back(stored);
            }
        }
        scene::closeTable();
        scene::stopTableLibrary();
        scene::setErrorLog("");
        scene::setTableFolder(".");
        return out;
    }
};
