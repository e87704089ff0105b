// Pattern files: what is read, what is refused and why, and what is written.
#include <gtest/gtest.h>

#include <string>

#include "tools/pattern_file.h"

namespace {

constexpr const char* kChecks = "#.#.#.#.\n.#.#.#.#\n#.#.#.#.\n.#.#.#.#\n#.#.#.#.\n.#.#.#.#\n#.#.#.#.\n.#.#.#.#\n";

TEST(PatternFile, RowsRoundTripWithTheLeftmostPixelInTheHighBit) {
    std::string problem;
    const auto rows = tools::parsePatternFile(kChecks, &problem);
    // A refusal must end the test here, since rows is dereferenced next.
    ASSERT_TRUE(rows) << problem;
    // The first row sets bits 7, 5, 3 and 1: 128 + 32 + 8 + 2 = 0xAA.
    EXPECT_EQ((*rows)[0], 0xAA);
    EXPECT_EQ((*rows)[1], 0x55);
    EXPECT_EQ(tools::patternFileText(*rows), kChecks);
}

TEST(PatternFile, MalformedFilesAreRefusedWithTheReason) {
    struct Case {
        std::string text, reason;
    };
    const std::string good = kChecks;
    const Case cases[] = {
        {"", "only 0 lines"},
        {good.substr(0, 18), "only 2 lines"},
        {good + "........\n", "more than 8 lines"},
        {"#.#.#.#\n" + good.substr(9), "line 1 is not 8 characters"},
        {good.substr(0, 9) + ".#.#.#.X\n" + good.substr(18), "line 2 holds other characters"},
        {good.substr(0, 9) + ".#.#.#.#.\n" + good.substr(18), "line 2 is not 8 characters"},
    };
    for (const Case& c : cases) {
        // New for each case, so an earlier reason cannot pass for this one.
        std::string problem;
        EXPECT_FALSE(tools::parsePatternFile(c.text, &problem)) << c.text;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    }
    // Carriage returns before the line feeds and no final line feed are taken.
    std::string crlf;
    for (char ch : good) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    std::string problem;
    EXPECT_TRUE(tools::parsePatternFile(crlf, &problem)) << problem;
    EXPECT_TRUE(tools::parsePatternFile(good.substr(0, good.size() - 1), &problem)) << problem;
}

}  // namespace
