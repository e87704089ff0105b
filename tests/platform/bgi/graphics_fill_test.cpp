// Fill patterns, bars, polygon fill and flood fill.
#include <random>
#include <string>
#include <vector>

#include "graphics_support.h"
#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"

using namespace bgi;
using graphics_test::countColour;
using graphics_test::countColourOnPage;
using graphics_test::pixelArt;
using Fills = graphics_test::Screen;

namespace {

const unsigned char kPatterns[12][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00}, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70}, {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B}, {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00}, {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},
};

// Every pixel of the absolute box holds the pattern bit of its absolute position:
// the fill colour for a 1, colour 0 for a 0.
::testing::AssertionResult matchesPattern(const unsigned char* rows, int colour, int left, int top, int right,
                                          int bottom) {
    const uint8_t* page = ega::constPagePixels(ega::activePage());
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            int expected = (rows[y & 7] & (0x80 >> (x & 7))) ? colour : 0;
            if (page[y * 640 + x] != expected)
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << int(page[y * 640 + x])
                                                     << ", expected " << expected;
        }
    return ::testing::AssertionSuccess();
}

TEST_F(Fills, EveryPatternIsAnchoredToAbsoluteScreenPositions) {
    setviewport(3, 5, 639, 349, 1);  // an offset viewport must not shift the pattern
    for (int p = EMPTY_FILL; p <= CLOSE_DOT_FILL; ++p) {
        std::fill(ega::pagePixels(0), ega::pagePixels(0) + ega::kPageBytes, 7);
        setfillstyle(p, 12);
        bar(0, 0, 20, 17);
        EXPECT_TRUE(matchesPattern(kPatterns[p], 12, 3, 5, 23, 22)) << "pattern " << p;
        EXPECT_EQ(getpixel(21, 0), 7u) << "bar spilled right, pattern " << p;
        EXPECT_EQ(getpixel(0, 18), 7u) << "bar spilled down, pattern " << p;
    }
}

TEST_F(Fills, UserPatternIsUsedAndComesBackWithSetfillstyle) {
    const char user[8] = {'\x81', 0, '\x3C', 0, '\x81', 0, '\x3C', 0};
    setfillpattern(user, 5);
    fillsettingstype f;
    getfillsettings(&f);
    EXPECT_EQ(f.pattern, USER_FILL);
    EXPECT_EQ(f.color, 5);
    bar(0, 0, 15, 15);
    EXPECT_TRUE(matchesPattern(reinterpret_cast<const unsigned char*>(user), 5, 0, 0, 15, 15));
    setfillstyle(SOLID_FILL, 1);
    setfillstyle(USER_FILL, 2);
    bar(0, 0, 15, 15);
    EXPECT_TRUE(matchesPattern(reinterpret_cast<const unsigned char*>(user), 2, 0, 0, 15, 15));
    char back[8];
    getfillpattern(back);
    EXPECT_EQ(std::string(back, 8), std::string(user, 8));
}

TEST_F(Fills, BadFillSettingsAreRefused) {
    setfillstyle(HATCH_FILL, 3);
    setfillstyle(13, 3);
    EXPECT_EQ(graphresult(), grError);
    setfillstyle(SOLID_FILL, 16);
    EXPECT_EQ(graphresult(), grError);
    fillsettingstype f;
    getfillsettings(&f);
    EXPECT_EQ(f.pattern, HATCH_FILL);
    EXPECT_EQ(f.color, 3);
}

TEST_F(Fills, BarTakesCornersInEitherOrderAndIgnoresTheWriteMode) {
    setwritemode(XOR_PUT);
    setfillstyle(SOLID_FILL, 6);
    bar(4, 3, 1, 1);
    bar(4, 3, 1, 1);
    EXPECT_EQ(pixelArt(0, 0, 5, 4), "......\n.6666.\n.6666.\n.6666.\n......\n");
}

TEST_F(Fills, BarIsClippedToTheViewport) {
    setviewport(10, 10, 19, 19, 1);
    bar(-100, -100, 100, 100);
    EXPECT_EQ(countColour(10, 10, 19, 19, 15), 100);
    EXPECT_EQ(countColourOnPage(15), 100);
}

TEST_F(Fills, FillpolyFillsTheInsideAndOutlinesInTheLineColour) {
    setcolor(14);
    setfillstyle(SOLID_FILL, 1);
    const int triangle[] = {0, 0, 8, 0, 0, 4};  // closed automatically
    fillpoly(3, triangle);
    EXPECT_EQ(pixelArt(0, 0, 8, 4),
              "EEEEEEEEE\n"
              "E11111EE.\n"
              "E111EE...\n"
              "E1EE.....\n"
              "EE.......\n");
}

TEST_F(Fills, FillpolyLeavesHolesBetweenNestedFigures) {
    setcolor(14);
    setfillstyle(SOLID_FILL, 1);
    // An outer square and an inner square in one list, each closed.
    const int rings[] = {0, 0, 8, 0, 8, 8, 0, 8, 0, 0, 3, 3, 5, 3, 5, 5, 3, 5, 3, 3};
    fillpoly(10, rings);
    EXPECT_EQ(getpixel(1, 1), 1u);
    EXPECT_EQ(getpixel(4, 4), 0u);
    EXPECT_EQ(getpixel(3, 4), 14u);
    EXPECT_EQ(countColourOnPage(1), 7 * 7 - 3 * 3);
}

TEST_F(Fills, FloodfillFillsTheInsideOfABoxUpToTheBorder) {
    setcolor(4);
    rectangle(10, 10, 20, 16);
    putpixel(13, 12, 9);  // pixels of other colours inside are overwritten
    setfillstyle(SOLID_FILL, 2);
    floodfill(15, 13, 4);
    EXPECT_EQ(countColour(11, 11, 19, 15, 2), 9 * 5);
    EXPECT_EQ(countColourOnPage(2), 9 * 5);
    EXPECT_EQ(countColourOnPage(4), 2 * 11 + 2 * 5);
}

TEST_F(Fills, FloodfillWithAPatternWritesColourAndBackground) {
    std::fill(ega::pagePixels(0), ega::pagePixels(0) + ega::kPageBytes, 8);
    setcolor(4);
    rectangle(10, 10, 40, 30);
    setfillstyle(XHATCH_FILL, 11);
    floodfill(20, 20, 4);
    EXPECT_TRUE(matchesPattern(kPatterns[XHATCH_FILL], 11, 11, 11, 39, 29));
    EXPECT_EQ(getpixel(9, 20), 8u);
}

TEST_F(Fills, FloodfillLeaksThroughAOnePixelGapButNotThroughACorner) {
    setcolor(4);
    rectangle(10, 10, 20, 20);
    setfillstyle(SOLID_FILL, 2);
    putpixel(15, 10, 0);  // a gap in the top edge
    floodfill(15, 15, 4);
    EXPECT_EQ(getpixel(15, 5), 2u);
    EXPECT_EQ(getpixel(0, 0), 2u);

    cleardevice();
    // A diamond of diagonal steps: closed for a 4-connected fill.
    const int diamond[] = {30, 20, 40, 30, 30, 40, 20, 30, 30, 20};
    drawpoly(5, diamond);
    floodfill(30, 30, 4);
    EXPECT_EQ(getpixel(30, 30), 2u);
    EXPECT_EQ(getpixel(0, 0), 0u);
}

TEST_F(Fills, FloodfillWithSeedOnTheBorderFillsNothing) {
    setcolor(4);
    rectangle(10, 10, 20, 20);
    setfillstyle(SOLID_FILL, 2);
    floodfill(10, 15, 4);
    EXPECT_EQ(countColourOnPage(2), 0);
}

TEST_F(Fills, FloodfillStaysInsideTheViewportAndIgnoresSeedsOutsideIt) {
    setviewport(100, 100, 109, 104, 1);
    setfillstyle(SOLID_FILL, 2);
    floodfill(20, 2, 4);
    EXPECT_EQ(countColourOnPage(2), 0);
    floodfill(0, 0, 4);
    EXPECT_EQ(countColour(100, 100, 109, 104, 2), 50);
    EXPECT_EQ(countColourOnPage(2), 50);
}

TEST_F(Fills, FloodfillOfAWholeScreenMazeCompletes) {
    // A comb of vertical walls with alternating openings: one long winding region.
    setcolor(4);
    for (int x = 2; x < 639; x += 2) line(x, (x / 2) % 2 ? 1 : 0, x, (x / 2) % 2 ? 349 : 348);
    setfillstyle(INTERLEAVE_FILL, 3);
    floodfill(0, 349, 4);
    EXPECT_EQ(countColourOnPage(4), 319 * 349);
    // Nothing outside the walls stayed unfilled: every pixel is wall, colour or background.
    EXPECT_EQ(countColourOnPage(3) + countColourOnPage(4) + countColourOnPage(0), ega::kPageBytes);
    EXPECT_EQ(getpixel(3, 349), 3u);  // INTERLEAVE row 349 & 7 = 5 is 0x33: bit for x&7=3 is set
    EXPECT_GT(countColour(637, 0, 637, 349, 3), 100);  // reached the far end of the maze
    // The last column is a corridor one pixel wide: only its opening, reached
    // along row 0, is filled.
    EXPECT_EQ(countColour(639, 1, 639, 349, 3), 0);
}

TEST_F(Fills, FloodfillPassesNoOnePixelOpeningInTheFirstOrLastColumn) {
    // Three bands split by lines with a one-pixel opening: at x = 0, in the
    // middle, at x = 639. The fill from the top band passes only the middle one.
    setcolor(15);
    line(1, 100, 639, 100);
    line(0, 200, 319, 200);
    line(321, 200, 639, 200);
    line(0, 300, 638, 300);
    setfillstyle(SOLID_FILL, 2);
    floodfill(320, 50, 15);
    EXPECT_EQ(getpixel(320, 50), 2u);
    EXPECT_EQ(getpixel(0, 100), 0u);    // the opening at the first column is not filled
    EXPECT_EQ(getpixel(320, 150), 0u);  // nor the band behind it
    floodfill(320, 150, 15);
    EXPECT_EQ(getpixel(320, 200), 2u);  // a middle opening is passed
    EXPECT_EQ(getpixel(320, 250), 2u);
    EXPECT_EQ(getpixel(639, 300), 0u);  // the opening at the last column is not
    EXPECT_EQ(getpixel(320, 320), 0u);
    // Inside a viewport its own first and last columns count.
    setviewport(100, 310, 199, 349, 1);
    setcolor(15);
    line(1, 20, 99, 20);
    floodfill(50, 10, 15);
    EXPECT_EQ(getpixel(50, 5), 2u);  // viewport coordinates
    EXPECT_EQ(getpixel(0, 20), 0u);
    EXPECT_EQ(getpixel(50, 30), 0u);
}

TEST_F(Fills, FloodfillWithTheBorderColourAsFillColourCompletes) {
    setcolor(4);
    rectangle(10, 10, 30, 30);
    setfillstyle(SOLID_FILL, 4);
    floodfill(20, 20, 4);
    EXPECT_EQ(countColour(10, 10, 30, 30, 4), 21 * 21);
    EXPECT_EQ(getpixel(5, 5), 0u);
}

// The pixels a 4-connected fill from (x, y) must reach, found one pixel at a time.
// A pixel of the first or last column that is open alone in its row (a one-pixel
// opening) is never entered, though it may be the seed.
std::vector<bool> regionOf(int x, int y, int border) {
    const uint8_t* page = ega::constPagePixels(ega::activePage());
    std::vector<bool> inside(ega::kPageBytes, false);
    const int seed = y * 640 + x;
    auto edgeOpening = [&](int i) {
        const int px = i % 640;
        return (px == 0 && page[i + 1] == border) || (px == 639 && page[i - 1] == border);
    };
    std::vector<int> todo{seed};
    while (!todo.empty()) {
        const int i = todo.back();
        todo.pop_back();
        if (inside[i] || page[i] == border || (i != seed && edgeOpening(i))) continue;
        inside[i] = true;
        const int px = i % 640, py = i / 640;
        if (px > 0) todo.push_back(i - 1);
        if (px < 639) todo.push_back(i + 1);
        if (py > 0) todo.push_back(i - 640);
        if (py < 349) todo.push_back(i + 640);
    }
    return inside;
}

TEST_F(Fills, FloodfillReachesExactlyTheConnectedRegionOfRandomPictures) {
    struct Case {
        int borderPercent, seedX, seedY;
    };
    // Sparse walls give wide irregular spans, dense ones a winding web of short ones.
    const Case cases[] = {{5, 320, 175}, {25, 0, 0}, {38, 639, 349}, {45, 100, 300}};
    std::mt19937 random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.borderPercent);
        cleardevice();
        uint8_t* page = ega::pagePixels(ega::activePage());
        for (int i = 0; i < ega::kPageBytes; ++i) page[i] = static_cast<int>(random() % 100) < c.borderPercent ? 4 : 0;
        page[c.seedY * 640 + c.seedX] = 0;
        const std::vector<bool> inside = regionOf(c.seedX, c.seedY, 4);
        std::vector<uint8_t> before(page, page + ega::kPageBytes);
        setfillstyle(SOLID_FILL, 2);
        floodfill(c.seedX, c.seedY, 4);
        int wrong = 0;
        for (int i = 0; i < ega::kPageBytes; ++i) wrong += page[i] != (inside[i] ? 2 : before[i]);
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(Fills, FloodfillsFollowingEachOtherEachFillTheirWholeRegion) {
    // Two boxes; the left one filled once, the right one many times, then the
    // left one again: every fill must find all of its region unfilled.
    setcolor(4);
    rectangle(10, 10, 60, 40);
    rectangle(100, 10, 150, 40);
    setfillstyle(SOLID_FILL, 2);
    floodfill(30, 30, 4);
    for (int n = 0; n < 600; ++n) {
        setfillstyle(SOLID_FILL, 5 + n % 2);
        floodfill(120, 20, 4);
        ASSERT_EQ(countColour(101, 11, 149, 39, 5 + n % 2), 49 * 29) << n;
    }
    setfillstyle(SOLID_FILL, 3);
    floodfill(30, 30, 4);
    EXPECT_EQ(countColour(11, 11, 59, 39, 3), 49 * 29);
}

}  // namespace
