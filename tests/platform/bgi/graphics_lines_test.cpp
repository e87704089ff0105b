// Lines: end points, styles, thickness, write modes, clipping, rectangles, polygons.
#include <climits>
#include <string>
#include <vector>

#include "graphics_support.h"
#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"

using namespace bgi;
using graphics_test::countColourOnPage;
using graphics_test::pixelArt;
using Lines = graphics_test::Screen;

namespace {

TEST_F(Lines, BothEndPointsAreDrawnAndTheCurrentPositionStays) {
    moveto(30, 30);
    // Ties step away from the first point (pixel 1 and 3 lie half-way).
    line(0, 0, 4, 2);
    EXPECT_EQ(pixelArt(0, 0, 4, 2), "F....\n.FF..\n...FF\n");
    EXPECT_EQ(getx(), 30);
    cleardevice();
    line(2, 2, 2, 2);
    EXPECT_EQ(countColourOnPage(15), 1);
    EXPECT_EQ(getpixel(2, 2), 15u);
}

struct StyleCase {
    int style;
    unsigned pattern;
    const char* row;
};

TEST_F(Lines, StylePatternsStartAtBitZeroOnEveryLine) {
    // The pattern word counts only for USERBIT_LINE. 0x8001 has bits 0 and 15 set, so pixels 0 and
    // 15 are lit, and pixel 16 too because the 16 bits repeat.
    const StyleCase cases[] = {
        {SOLID_LINE, 0, "FFFFFFFFFFFFFFFFFFFF"},
        {DOTTED_LINE, 0, "..FF..FF..FF..FF..FF"},
        {CENTER_LINE, 0, "...FFFF...FFFFFF...F"},
        {DASHED_LINE, 0, "...FFFFF...FFFFF...F"},
        {USERBIT_LINE, 0x8001, "F..............FF..."},
    };
    for (const StyleCase& c : cases) {
        cleardevice();
        setlinestyle(c.style, c.pattern, NORM_WIDTH);
        line(0, 0, 19, 0);
        // Starting at x 5 tells the cases apart: a pattern tied to the screen column would be
        // shifted by 5 here, and one carried on from the 20 pixels above by 4.
        line(5, 1, 24, 1);  // a new line starts the pattern again
        EXPECT_EQ(pixelArt(0, 0, 19, 0), std::string(c.row) + "\n") << "style " << c.style;
        EXPECT_EQ(pixelArt(5, 1, 24, 1), std::string(c.row) + "\n") << "style " << c.style;
    }
}

TEST_F(Lines, StyleZeroBitsLeaveThePixelsUnderneath) {
    setcolor(RED);
    line(0, 0, 7, 0);
    setcolor(WHITE);
    setlinestyle(DOTTED_LINE, 0, NORM_WIDTH);
    line(0, 0, 7, 0);
    EXPECT_EQ(pixelArt(0, 0, 7, 0), "44FF44FF\n");
}

TEST_F(Lines, BadLineSettingsAreRefusedAndKeepTheOld) {
    setlinestyle(DASHED_LINE, 0, THICK_WIDTH);
    // Style 5 is one past USERBIT_LINE, and thickness 2 lies between the legal widths 1 and 3.
    // Each result is read straight after its call because graphresult clears the error once read.
    setlinestyle(5, 0, NORM_WIDTH);
    EXPECT_EQ(graphresult(), grError);
    setlinestyle(SOLID_LINE, 0, 2);
    EXPECT_EQ(graphresult(), grError);
    linesettingstype l;
    getlinesettings(&l);
    EXPECT_EQ(l.linestyle, DASHED_LINE);
    EXPECT_EQ(l.thickness, THICK_WIDTH);
}

TEST_F(Lines, ThickLinesAddOneLineOnEachSideAcrossTheMajorAxis) {
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    line(2, 2, 6, 2);
    line(10, 1, 10, 4);
    // The tie at x 15 goes to y 2, so the centre pixels are (14, 1), (15, 2) and (16, 2), and each
    // gets one pixel above and one below.
    line(14, 1, 16, 2);  // x-major: neighbours above and below
    EXPECT_EQ(pixelArt(1, 0, 17, 5),
              ".............F...\n"
              ".FFFFF..FFF..FFF.\n"
              ".FFFFF..FFF..FFF.\n"
              ".FFFFF..FFF...FF.\n"
              "........FFF......\n"
              ".................\n");
}

TEST_F(Lines, ThickLineUnderXorTogglesEachPassOnItsOwn) {
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    setwritemode(XOR_PUT);
    setcolor(3);
    line(0, 5, 9, 5);
    // Three passes of 10 pixels on separate rows make 30; passes that shared a pixel would cancel
    // it under XOR.
    EXPECT_EQ(graphics_test::countColour(0, 4, 9, 6, 3), 30);
    line(0, 5, 9, 5);
    EXPECT_EQ(countColourOnPage(0), ega::kPageBytes);
}

TEST_F(Lines, XorLineDrawnTwiceDisappearsAndRectangleCornersCancel) {
    setcolor(9);
    bar(0, 0, 0, 0);  // fill colour 15 at (0,0)
    setwritemode(XOR_PUT);
    line(0, 0, 30, 17);
    EXPECT_EQ(getpixel(0, 0), 15u ^ 9u);
    line(0, 0, 30, 17);
    EXPECT_EQ(getpixel(0, 0), 15u);
    EXPECT_EQ(countColourOnPage(9), 0);
    cleardevice();
    // Each corner belongs to two edges, so it is toggled twice and 9 ^ 9 leaves 0.
    rectangle(10, 10, 14, 12);
    EXPECT_EQ(pixelArt(10, 10, 14, 12), ".999.\n9...9\n.999.\n");
}

TEST_F(Lines, OtherWriteModesFallToTheirLowBit) {
    // Drawing twice tells the modes apart: an even mode value acts as copy and leaves 15, while
    // AND_PUT is 3, odd, so it acts as XOR and the second line erases the first.
    const int modes[][2] = {{OR_PUT, 15}, {AND_PUT, 0}, {NOT_PUT, 15}, {COPY_PUT, 15}};
    for (const auto& m : modes) {
        cleardevice();
        setwritemode(m[0]);
        line(0, 0, 3, 0);
        line(0, 0, 3, 0);
        EXPECT_EQ(getpixel(1, 0), unsigned(m[1])) << "mode " << m[0];
    }
}

TEST_F(Lines, ClippedLinesKeepThePixelsOfTheWholeLine) {
    const int lines[][4] = {{-50, -20, 700, 400}, {600, -300, 10, 349}, {-5, 100, 650, 103}, {320, -900, 321, 900}};
    for (const auto& l : lines) {
        cleardevice();
        line(l[0], l[1], l[2], l[3]);
        // The unclipped line is the reference. Clipping must not recompute the slope from the cut
        // ends, or some pixels would shift by a row or column.
        const std::string whole = pixelArt(100, 40, 300, 200);
        cleardevice();
        setviewport(100, 40, 300, 200, 1);
        line(l[0] - 100, l[1] - 40, l[2] - 100, l[3] - 40);
        EXPECT_EQ(pixelArt(100, 40, 300, 200), whole);
        EXPECT_EQ(graphics_test::countColour(100, 40, 300, 200, 15), countColourOnPage(15));
        setviewport(0, 0, 639, 349, 1);
    }
}

TEST_F(Lines, HugeCoordinatesStayOnTheScreenAndFinish) {
    // The span of 4,000,000,000 does not fit a 32-bit int, and visiting each point of it would
    // take far too long.
    line(-2000000000, 7, 2000000000, 7);
    EXPECT_EQ(graphics_test::countColour(0, 7, 639, 7, 15), 640);
    EXPECT_EQ(countColourOnPage(15), 640);
    setviewport(10, 10, 639, 349, 1);
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    // Absolute x + y of this diagonal is 19, its thick sides 18 and 20: only (10, 10)
    // is inside the viewport.
    line(INT_MAX, INT_MIN, INT_MIN, INT_MAX);
    // Lies wholly to the right of the viewport, and adding the viewport's 10 to INT_MAX would
    // overflow an int. It must add no pixel: 640 from the first line plus one from the diagonal
    // make 641.
    line(INT_MAX, 0, INT_MAX, 5);
    EXPECT_EQ(countColourOnPage(15), 641);
    // getpixel counts from the viewport corner, so this is absolute (10, 10).
    EXPECT_EQ(getpixel(0, 0), 15u);
}

TEST_F(Lines, ViewportWithoutClippingStillStopsAtTheScreen) {
    setviewport(600, 300, 620, 320, 0);
    line(0, 0, 100, 0);  // runs past the viewport up to the screen edge
    EXPECT_EQ(graphics_test::countColour(600, 300, 639, 300, 15), 40);
    EXPECT_EQ(countColourOnPage(15), 40);
}

TEST_F(Lines, LinetoAndLinerelDrawFromAndMoveTheCurrentPosition) {
    setviewport(10, 10, 100, 100, 1);
    moveto(1, 1);
    lineto(3, 1);
    linerel(0, 2);
    // Moves without drawing, which is why the bottom row shows only its right pixel.
    moverel(-2, 0);
    EXPECT_EQ(getx(), 1);
    EXPECT_EQ(gety(), 3);
    EXPECT_EQ(pixelArt(11, 11, 13, 13), "FFF\n..F\n..F\n");
}

TEST_F(Lines, RectangleDrawsTheInclusiveBoxWithTheLineStyle) {
    rectangle(2, 1, 6, 4);
    EXPECT_EQ(pixelArt(2, 1, 6, 4), "FFFFF\nF...F\nF...F\nFFFFF\n");
    cleardevice();
    setlinestyle(USERBIT_LINE, 0x5, NORM_WIDTH);  // pixels 0 and 2 of each edge
    rectangle(0, 0, 4, 4);
    // top from the left, right edge downwards, bottom from the right; the left
    // edge, given upwards, is drawn from its upper end like every line
    EXPECT_EQ(pixelArt(0, 0, 4, 4), "F.F.F\n.....\nF...F\n.....\n..F.F\n");
}

TEST_F(Lines, DrawpolyJoinsThePointsWithoutClosing) {
    const int open[] = {0, 0, 4, 0, 4, 3};
    drawpoly(3, open);
    EXPECT_EQ(pixelArt(0, 0, 4, 3), "FFFFF\n....F\n....F\n....F\n");
}

TEST_F(Lines, DrawpolySkipsTheSegmentAfterAFigureCloses) {
    // Two squares in one list: the jump from the first to the second is not drawn.
    const int figures[] = {0, 0, 3, 0, 3, 3, 0, 3, 0, 0, 6, 0, 9, 0, 9, 3, 6, 3, 6, 0};
    // The fifth point repeats the first and ends the figure, so the segment from (0, 0) to (6, 0)
    // is left out and columns 4 and 5 stay empty.
    drawpoly(10, figures);
    EXPECT_EQ(pixelArt(0, 0, 9, 3), "FFFF..FFFF\nF..F..F..F\nF..F..F..F\nFFFF..FFFF\n");
}

TEST_F(Lines, Bar3dOutlinesTheFaceTopAndSide) {
    setfillstyle(SOLID_FILL, 1);
    // Depth 2 moves the back edges 2 right and 2 up, so the outline reaches (8, 2). The nonzero
    // last argument asks for the top.
    bar3d(2, 4, 6, 8, 2, 1);
    EXPECT_EQ(pixelArt(2, 2, 8, 8),
              "..FFFFF\n"
              ".F...FF\n"
              "FFFFF.F\n"
              "F111F.F\n"
              "F111F.F\n"
              "F111FF.\n"
              "FFFFF..\n");
}

}  // namespace
