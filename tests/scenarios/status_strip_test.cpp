// The status strip's values as the editor runs (replay writes them with `status`).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "scenarios/editor_scenario.h"

namespace {

// The strip's three rows (the title line before them dropped).
std::vector<std::string> stripRows(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) rows.push_back(line);
    return rows;
}

TEST_F(EditorScenario, StatusStripFollowsToolPointerAndSettings) {
    ProgramResult r = replay("status_strip.events", {"BOXES.RIP"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    struct Case {
        const char* file;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"idle.txt",
         {"Ready  BOXES.RIP  X 100 Y 120",
          "Colour [12]  Fill [15/FFFFFFFFFFFFFFFF]  Border [1]  Font Default 1 horiz  Write Copy",
          "5 records  39 bytes  2400 bps 0.2 s  9600 bps 0.0 s  28800 bps 0.0 s"}},
        // Zoomed, the pointer still reads in screen pixels.
        {"zoomed.txt", {"Ready  BOXES.RIP  X 200 Y 150"}},
        {"in-tool.txt", {"line tool  BOXES.RIP  X 200 Y 150"}},
        {"write-dialog.txt", {"write mode dialog  BOXES.RIP  X  10 Y  10"}},
        // XOR, drawing colour 14, border 12, pattern 7: three commands stored.
        {"after-dialogs.txt",
         {"Ready  BOXES.RIP *  X 377 Y 148",
          "Colour [14]  Fill [15/FF888888FF888888]  Border [12]  Font Default 1 horiz  Write XOR",
          "8 records  53 bytes  2400 bps 0.2 s  9600 bps 0.1 s  28800 bps 0.0 s"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> rows = stripRows(folder_.file(c.file));
        ASSERT_GE(rows.size(), c.rows.size()) << c.file;
        for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(rows[i], c.rows[i]) << c.file;
    }
}

}  // namespace
