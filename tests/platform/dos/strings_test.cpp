/*
 * Checks the dos string helpers for searching, counting, editing, copying and trimming, mostly
 * with tables of inputs and expected results. Several cases hold zero bytes, built with an
 * explicit length because a plain literal would stop at the first one. Some helpers change their
 * argument and also return a result, so the editing tests look at the variable afterwards or build
 * on its earlier state.
 */
#include "platform/dos/strings.h"

#include <gtest/gtest.h>

namespace {

using dos::kNotFound;

// The accent case shows how far case folding goes: in "caf\xC9\xE9" the two last bytes are upper
// and lower case of one Latin-1 letter. Folding them would match at 3; the expected result is 4.
TEST(Strings, FindText) {
    const struct {
        std::string needle, text;
        size_t exact, noCase;
    } cases[] = {
        {"ab", "xxabab", 2, 2},
        {"AB", "xxabab", kNotFound, 2},
        {"", "abc", 0, 0},          // an empty needle matches at the start
        {"", "", kNotFound, kNotFound},  // an empty text holds nothing
        {"a", "", kNotFound, kNotFound},
        {"abcd", "abc", kNotFound, kNotFound},  // runs past the end of text
        {"\xE9", "caf\xC9\xE9", 4, 4},  // only A..Z fold
        {std::string("b\0c", 3), std::string("ab\0c", 4), 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dos::findText(c.needle, c.text), c.exact) << c.needle << " in " << c.text;
        EXPECT_EQ(dos::findTextNoCase(c.needle, c.text), c.noCase) << c.needle << " in " << c.text;
    }
}

// Matches do not overlap: counting goes on after the end of a match, so "aa" is found twice in
// "aaaa" and once in "aaa".
TEST(Strings, CountText) {
    const struct {
        std::string needle, text;
        int count;
    } cases[] = {
        {".", "PIC.RIP", 1}, {".", "PIC", 0}, {"ab", "ababab", 3}, {"aa", "aaaa", 2}, {"aa", "aaa", 1},
        {"", "abc", 0},  // would never end: counted as none
    };
    for (const auto& c : cases) EXPECT_EQ(dos::countText(c.needle, c.text), c.count) << c.needle << " in " << c.text;
}

TEST(Strings, RemoveInsertReplace) {
    std::string text = "say hi there";
    EXPECT_TRUE(dos::replaceFirstNoCase(text, "HI", "hello"));
    EXPECT_EQ(text, "say hello there");
    // A miss returns false and leaves the text as it was.
    EXPECT_FALSE(dos::replaceFirstNoCase(text, "bye", "x"));
    EXPECT_EQ(text, "say hello there");

    std::string bbs = "Welcome to @BBS@ and @bbs@";
    // The search ignores case, so it hits the upper-case "@BBS@" first, and the second occurrence
    // stays.
    EXPECT_TRUE(dos::replaceFirstNoCase(bbs, "@bbs@", "The Board"));
    EXPECT_EQ(bbs, "Welcome to The Board and @bbs@");

    std::string name = "PICTURE.RIP";
    EXPECT_TRUE(dos::removeFirstNoCase(".rip", name));
    EXPECT_EQ(name, "PICTURE");
    EXPECT_FALSE(dos::removeFirstNoCase(".rip", name));
    EXPECT_EQ(name, "PICTURE");

    std::string buffer = "abef";
    EXPECT_EQ(dos::insertText("cd", buffer, 2), "abcdef");
    // insertText changes the buffer itself, so this call starts from the "abcdef" left by the one
    // before. Position 99 in the next call lies past the end and appends.
    EXPECT_EQ(dos::insertText("!", buffer, 0), "!abcdef");
    EXPECT_EQ(dos::insertText("?", buffer, 99), "!abcdef?");
}

// The count is an upper limit, and a start past the end gives an empty string. With a zero byte at
// index 2, copying from 0 stops at "ab", while copying from 3 starts behind it and gives "cd".
TEST(Strings, CopySubstring) {
    const struct {
        std::string text;
        size_t start, count;
        std::string result;
    } cases[] = {
        {"Hello", 0, 3, "Hel"},
        {"Hi", 0, 35, "Hi"},
        {"Hello", 3, 35, "lo"},
        {"Hello", 9, 2, ""},
        {std::string("ab\0cd", 5), 0, 5, "ab"},  // ends at the first zero byte
        {std::string("ab\0cd", 5), 3, 5, "cd"},
    };
    for (const auto& c : cases) EXPECT_EQ(dos::copySubstring(c.text, c.start, c.count), c.result);
}

// Trimming takes white space from the right end and leaves leading blanks. Shifting keeps the
// length and fills with spaces: "ABCD" by 3 gives "D" and three spaces, and a count beyond the
// length leaves only spaces.
TEST(Strings, TrimRightAndShiftLeft) {
    const struct {
        std::string text, trimmed;
    } trims[] = {
        {"01  ", "01"}, {"   ", ""}, {"A\n", "A"}, {"x \t\r\n\v\f", "x"}, {" a b ", " a b"}, {"", ""},
    };
    for (const auto& c : trims) {
        std::string s = c.text;
        EXPECT_EQ(dos::trimRight(s), c.trimmed);
    }

    const struct {
        std::string text;
        int count;
        std::string shifted;
    } shifts[] = {
        {"ABCD", 1, "BCD "}, {"ABCD", 3, "D   "}, {"ABCD", 9, "    "}, {"", 2, ""}, {"AB", 0, "AB"},
    };
    for (const auto& c : shifts) {
        std::string s = c.text;
        EXPECT_EQ(dos::shiftLeft(s, c.count), c.shifted);
    }

    int16_t a = 3, b = -4;
    dos::swapWords(a, b);
    EXPECT_EQ(a, -4);
    EXPECT_EQ(b, 3);
}

}  // namespace
