// The definition text of Define Variable and the names it accepts.
#include <gtest/gtest.h>

#include "tools/variable_dialogs.h"

namespace {

// Checks how a variable's definition text is joined from its parts, where an empty width drops the
// comma and an empty default drops the question mark, and which names are accepted.
TEST(DefinitionText, WidthAndDefaultAreLeftOutWhenEmpty) {
    struct Case {
        const char *width, *question, *answer, *expected;
    };
    // Width is text, so "0" is not empty and stays as ",0".
    const Case cases[] = {
        {"30", "Your name", "Joe", "NAME,30:Your name?Joe"},
        {"", "Your name", "Joe", "NAME:Your name?Joe"},
        {"0", "Your name", "", "NAME,0:Your name"},
        {"", "", "", "NAME:"},
    };
    for (const Case& c : cases) EXPECT_EQ(tools::definitionText("NAME", c.width, c.question, c.answer), c.expected);
}

TEST(VariableName, LettersDigitsAndUnderscoreUpToTwelve) {
    for (const char* good : {"A", "FULL_NAME", "x1_y2", "ABCDEFGHIJKL"})
        EXPECT_EQ(tools::variableNameProblem(good), "") << good;
    // ABCDEFGHIJKLM has thirteen characters, one too many.
    for (const char* bad : {"", "FULL NAME", "NAME!", "ABCDEFGHIJKLM", "$X$"})
        EXPECT_NE(tools::variableNameProblem(bad), "") << bad;
}

}  // namespace
