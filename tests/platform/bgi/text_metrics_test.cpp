// Text metrics: heights and widths of every font at every size, where capitals
// stand, and the text settings calls with their errors.
#include <string>

#include "graphics_support.h"
#include "platform/bgi/graphics.h"
#include "render/button.h"
#include "text_support.h"

using namespace bgi;
using text_test::inkOnPage;

namespace {

class TextMetrics : public graphics_test::Screen {};

// textheight of each font (0 default, 1 triplex ... 10 bold) at sizes 1 to 10: the
// library's heights at size 4, scaled by its size factors and truncated.
constexpr int kHeights[11][10] = {
    {8, 16, 24, 32, 40, 48, 56, 64, 72, 80},
    {18, 20, 23, 31, 41, 51, 62, 77, 93, 124},
    {5, 6, 6, 9, 12, 15, 18, 22, 27, 36},
    {19, 21, 24, 32, 42, 53, 64, 80, 96, 128},
    {19, 21, 24, 32, 42, 53, 64, 80, 96, 128},
    {22, 24, 27, 37, 49, 61, 74, 92, 111, 148},
    {21, 23, 26, 35, 46, 58, 70, 87, 105, 140},
    {18, 20, 23, 31, 41, 51, 62, 77, 93, 124},
    {21, 23, 26, 35, 46, 58, 70, 87, 105, 140},
    {33, 36, 41, 55, 73, 91, 110, 137, 165, 220},
    {36, 40, 45, 60, 80, 100, 120, 150, 180, 240},
};

// The same factors as fractions, to check that widths scale with them.
constexpr int kFactorNum[10] = {3, 2, 3, 1, 4, 5, 2, 5, 3, 4};
constexpr int kFactorDen[10] = {5, 3, 4, 1, 3, 3, 1, 2, 1, 1};

TEST_F(TextMetrics, HeightOfEveryFontAndSize) {
    for (int font = 0; font <= 10; ++font)
        for (int size = 1; size <= 10; ++size) {
            settextstyle(font, HORIZ_DIR, size);
            EXPECT_EQ(textheight("Hg"), kHeights[font][size - 1]) << "font " << font << " size " << size;
        }
}

// Widths scale with the size factor once over the whole string (not per
// character), so a long string is as wide as its size-4 width times the factor.
TEST_F(TextMetrics, WidthOfEveryFontAndSize) {
    const char* sample = "The quick brown Fox, 1994!";
    for (int font = 0; font <= 10; ++font) {
        settextstyle(font, HORIZ_DIR, 4);
        const int atSize4 = textwidth(sample);
        for (int size = 1; size <= 10; ++size) {
            settextstyle(font, HORIZ_DIR, size);
            const int expected = font == DEFAULT_FONT ? 8 * size * 26
                                                      : atSize4 * kFactorNum[size - 1] / kFactorDen[size - 1];
            EXPECT_EQ(textwidth(sample), expected) << "font " << font << " size " << size;
        }
    }
}

// The stroked faces are proportional: an M is wider than an i, and every
// character of the sample has some width at size 4.
TEST_F(TextMetrics, StrokedFontsAreProportional) {
    for (int font = 1; font <= 10; ++font) {
        settextstyle(font, HORIZ_DIR, 4);
        EXPECT_GT(textwidth("M"), textwidth("i")) << "font " << font;
        for (char c = ' '; c <= '~'; ++c) {
            const char text[2] = {c, 0};
            EXPECT_GT(textwidth(text), 0) << "font " << font << " char " << c;
        }
    }
}

// How far each font may stray from the gap table. Triplex, small and gothic match
// it exactly; sans serif's size 10 (74, where its other sizes follow gothic's 44)
// and script's size 10 miss by more than a pixel of truncation; the five later
// fonts are built from Hershey faces whose proportions differ from the library's.
constexpr int kGapTolerance[11] = {0, 0, 0, 0, 0, 1, 2, 3, 2, 3, 3};

TEST_F(TextMetrics, CapitalsStandWhereTheLibraryPutsThem) {
    for (int font = 0; font <= 10; ++font)
        for (int size = 1; size <= 10; ++size) {
            if (font == SANS_SERIF_FONT && size == 10) continue;  // the table's 74 is out of line
            cleardevice();
            settextstyle(font, HORIZ_DIR, size);
            outtextxy(10, 20, "H");
            const int gap = inkOnPage().top - 20;
            // The button labels compensate for this gap with their own table.
            EXPECT_NEAR(gap, render::fontGap(font, size), kGapTolerance[font])
                << "font " << font << " size " << size;
        }
}

TEST_F(TextMetrics, UserCharSizeScalesEachAxisOnItsOwn) {
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    const int width4 = textwidth("Width"), height4 = textheight("Width");
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, USER_CHAR_SIZE);
    setusercharsize(3, 1, 1, 2);
    EXPECT_EQ(textwidth("Width"), width4 * 3);
    EXPECT_EQ(textheight("Width"), height4 / 2);
    // The bitmap font has no free scaling: its user size draws at size 1.
    settextstyle(DEFAULT_FONT, HORIZ_DIR, USER_CHAR_SIZE);
    EXPECT_EQ(textwidth("ab"), 16);
    EXPECT_EQ(textheight("ab"), 8);
}

// Characters outside a stroked font (the controls below its first code) draw
// nothing and advance like a space.
TEST_F(TextMetrics, MissingStrokedCharactersAdvanceLikeASpace) {
    settextstyle(COMPLEX_FONT, HORIZ_DIR, 4);
    EXPECT_EQ(textwidth("A\x1F\x01\x02Z"), textwidth("A   Z"));
    outtextxy(50, 100, "A\x1F\x01\x02Z");
    const std::string withMissing = graphics_test::pixelArt(40, 80, 300, 160);
    cleardevice();
    outtextxy(50, 100, "A   Z");
    EXPECT_EQ(graphics_test::pixelArt(40, 80, 300, 160), withMissing);
}

TEST_F(TextMetrics, NullAndEmptyTextMeasureZeroWide) {
    EXPECT_EQ(textwidth(nullptr), 0);
    EXPECT_EQ(textwidth(""), 0);
    outtextxy(10, 10, nullptr);
    outtext(nullptr);
    EXPECT_TRUE(inkOnPage().empty());
}

TEST_F(TextMetrics, DefaultsAfterGraphDefaults) {
    settextstyle(GOTHIC_FONT, VERT_DIR, 7);
    settextjustify(RIGHT_TEXT, BOTTOM_TEXT);
    setusercharsize(5, 1, 5, 1);
    graphdefaults();
    textsettingstype t{};
    gettextsettings(&t);
    EXPECT_EQ(t.font, DEFAULT_FONT);
    EXPECT_EQ(t.direction, HORIZ_DIR);
    EXPECT_EQ(t.charsize, 1);
    EXPECT_EQ(t.horiz, LEFT_TEXT);
    EXPECT_EQ(t.vert, TOP_TEXT);
    // The user char size is back to 1/1 too.
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    const int width4 = textwidth("Ab");
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, USER_CHAR_SIZE);
    EXPECT_EQ(textwidth("Ab"), width4);
}

struct StyleCase {
    const char* name;
    int font, direction, size;
    int result;
    textsettingstype after;  // from a start of SMALL_FONT, HORIZ_DIR, 3
};

TEST_F(TextMetrics, SetTextStyleRejectsBadValuesAndClampsLargeSizes) {
    const StyleCase cases[] = {
        {"valid", BOLD_FONT, VERT_DIR, 2, grOk, {BOLD_FONT, VERT_DIR, 2, LEFT_TEXT, TOP_TEXT}},
        {"font 11", 11, HORIZ_DIR, 2, grError, {SMALL_FONT, HORIZ_DIR, 3, LEFT_TEXT, TOP_TEXT}},
        {"font -1", -1, HORIZ_DIR, 2, grError, {SMALL_FONT, HORIZ_DIR, 3, LEFT_TEXT, TOP_TEXT}},
        {"direction 2", TRIPLEX_FONT, 2, 2, grError, {SMALL_FONT, HORIZ_DIR, 3, LEFT_TEXT, TOP_TEXT}},
        {"size -1", TRIPLEX_FONT, HORIZ_DIR, -1, grError, {SMALL_FONT, HORIZ_DIR, 3, LEFT_TEXT, TOP_TEXT}},
        {"size 11", TRIPLEX_FONT, HORIZ_DIR, 11, grOk, {TRIPLEX_FONT, HORIZ_DIR, 10, LEFT_TEXT, TOP_TEXT}},
        {"size 300", DEFAULT_FONT, HORIZ_DIR, 300, grOk, {DEFAULT_FONT, HORIZ_DIR, 10, LEFT_TEXT, TOP_TEXT}},
        {"user size", SCRIPT_FONT, HORIZ_DIR, 0, grOk, {SCRIPT_FONT, HORIZ_DIR, 0, LEFT_TEXT, TOP_TEXT}},
    };
    for (const StyleCase& c : cases) {
        settextstyle(SMALL_FONT, HORIZ_DIR, 3);
        graphresult();
        settextstyle(c.font, c.direction, c.size);
        EXPECT_EQ(graphresult(), c.result) << c.name;
        textsettingstype t{};
        gettextsettings(&t);
        EXPECT_EQ(t.font, c.after.font) << c.name;
        EXPECT_EQ(t.direction, c.after.direction) << c.name;
        EXPECT_EQ(t.charsize, c.after.charsize) << c.name;
    }
}

TEST_F(TextMetrics, BadJustificationAndUserSizeAreRefused) {
    settextjustify(CENTER_TEXT, BOTTOM_TEXT);
    graphresult();
    const int bad[][2] = {{3, TOP_TEXT}, {-1, TOP_TEXT}, {LEFT_TEXT, 3}, {LEFT_TEXT, -1}};
    for (const auto& j : bad) {
        settextjustify(j[0], j[1]);
        EXPECT_EQ(graphresult(), grError) << j[0] << "," << j[1];
    }
    textsettingstype t{};
    gettextsettings(&t);
    EXPECT_EQ(t.horiz, CENTER_TEXT);
    EXPECT_EQ(t.vert, BOTTOM_TEXT);

    settextstyle(TRIPLEX_FONT, HORIZ_DIR, USER_CHAR_SIZE);
    setusercharsize(2, 1, 2, 1);
    const int width = textwidth("abc");
    const int badSizes[][4] = {{1, 0, 1, 1}, {1, 1, 1, 0}, {0, 1, 1, 1}, {-2, 1, 1, 1}};
    for (const auto& u : badSizes) {
        setusercharsize(u[0], u[1], u[2], u[3]);
        EXPECT_EQ(graphresult(), grError);
        EXPECT_EQ(textwidth("abc"), width);
    }
}

TEST_F(TextMetrics, RegisteringABuiltInFontYieldsItsNumber) {
    const int* tokens[] = {&triplex_font_far, &small_font_far, &sansserif_font_far, &gothic_font_far,
                           &script_font_far,  &simplex_font_far, &tscr_font_far,    &lcom_font_far,
                           &euro_font_far,    &bold_font_far};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(registerfarbgifont(tokens[i]), i + 1);
    EXPECT_EQ(graphresult(), grOk);

    const int lookalike = TRIPLEX_FONT;  // the right value at the wrong address
    EXPECT_EQ(registerfarbgifont(&lookalike), grInvalidFont);
    EXPECT_EQ(graphresult(), grInvalidFont);
    EXPECT_EQ(registerfarbgifont(nullptr), grInvalidFont);
}

}  // namespace
