// The editor replayed on a tool's script (text, text window, button, icon paste),
// with the records it left in its scene table and the screenshots it wrote.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenarios/editor_scenario.h"
#include "scene/command_record.h"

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
        for (const scene::CommandRecord& r : storedRecords()) {
            Stored stored{trimmed(r.fcode), {}, r.longText};
            for (const std::string& p : r.parm) stored.parm.push_back(trimmed(p));
            out.push_back(stored);
        }
        return out;
    }
};
