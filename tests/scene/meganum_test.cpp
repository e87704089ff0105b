#include "scene/meganum.h"

#include <gtest/gtest.h>

namespace {

TEST(MegaNum, Encode2) {
    const struct {
        int16_t value;
        const char* text;
    } cases[] = {
        {0, "00"}, {35, "0Z"}, {36, "10"}, {639, "HR"}, {349, "9P"}, {1295, "ZZ"},
        {1296, "[0"},  // a first digit of 36 is the character after "Z"
        {-1, "0/"},    // a negative value below 10 lands below "0"
    };
    for (const auto& c : cases) EXPECT_EQ(scene::encodeMega2(c.value), c.text) << c.value;
}

TEST(MegaNum, Encode4) {
    const struct {
        uint32_t value;
        const char* text;
    } cases[] = {
        {0, "0000"}, {776, "00LK"}, {65535, "1EKF"}, {1679615, "ZZZZ"},
        // Beyond four digits only the first character grows past "Z".
        {1679616, "[000"}, {1679616 + 46656 + 1295, "\\0ZZ"},
    };
    for (const auto& c : cases) EXPECT_EQ(scene::encodeMega4(c.value), c.text) << c.value;
}

TEST(MegaNum, DecodeCountsNonDigitsAsZero) {
    const struct {
        std::string text;
        int16_t two;
        uint32_t four;
    } cases[] = {
        {"9P", 349, 349 * 1296},
        {"00LK", 0, 776},
        {"ZZZZ", 1295, 1679615},
        {"hr", 0, 0},  // lower case is no digit
        {"1", 36, 46656},  // a one-character field: the digit times 36
        {"", 0, 0},
        {std::string("\xFE\xFF", 2), 0, 0},  // the reader's markers for missing parameters
        {" A", 10, 10 * 1296},
        {std::string("1\0" "1", 3), 36, 46656 + 36},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scene::decodeMega2(c.text), c.two) << c.text;
        EXPECT_EQ(scene::decodeMega4(c.text), c.four) << c.text;
    }
}

TEST(MegaNum, EveryValueInRangeRoundTrips) {
    for (int v = 0; v <= 1295; ++v) ASSERT_EQ(scene::decodeMega2(scene::encodeMega2(static_cast<int16_t>(v))), v);
    for (uint32_t v = 0; v <= 1679615; v += 97) ASSERT_EQ(scene::decodeMega4(scene::encodeMega4(v)), v);
    EXPECT_EQ(scene::decodeMega4(scene::encodeMega4(1679615)), 1679615u);
}

}  // namespace
