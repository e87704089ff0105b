// The lines Import Text takes from a file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/import_text.h"

namespace {

TEST(ImportedLines, TabsControlBytesAndEscapeSequencesAreTakenOut) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    // Tab stops are 8 columns apart: "a" is followed by 7 spaces, the full "abcdefgh" by 8.
    // Splitting a literal after \x1b keeps the following 7 out of the hex escape. An empty file
    // gives no lines, not one empty line.
    const Case cases[] = {
        {"a\tb\r\nabcdefgh\tc\n\tx", {"a       b", "abcdefgh        c", "        x"}},
        {"\x1b[0;1;33mBold\x1b[m \x1b" "7saved\x1b[2J", {"Bold saved"}},
        {"music \x1b[MFGA\x0e" "done", {"music done"}},
        {"cut \x1b[12", {"cut "}},
        {"bell\x07\x01\x7f!", {"bell!"}},
        {"one\n\ntwo\n", {"one", "", "two"}},
        {"end\x1a" "after", {"end"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(tools::importedLines(c.bytes), c.lines) << c.bytes;
}

}  // namespace
