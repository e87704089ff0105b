/*
 * Draws panels on a blue screen and reads single pixels back, so that the offsets of groove,
 * bevel, frame and edge are pinned to numbers. A pixel that is still blue shows where a part ends.
 * The tests cover the groove inset by panel height, the swap of light and shade by the raised
 * option, the caller's graphics settings after a panel with all options on, and the conversion of
 * character cells to pixels, where the bevel depends on the distance to the screen's top and left
 * edges.
 */
#include "toolkit/painter.h"

#include <algorithm>
#include <cstring>

#include "toolkit_fixture.h"

namespace {

constexpr int kBackground = bgi::BLUE;
constexpr int kSurface = bgi::LIGHTGRAY;
constexpr int kWhite = bgi::WHITE;
constexpr int kDark = bgi::DARKGRAY;

class PanelGeometry : public ToolkitTest {
protected:
    void SetUp() override {
        // The base SetUp opens the graphics mode, so it has to run before paintScreen can draw.
        ToolkitTest::SetUp();
        paintScreen(kBackground);
    }
    toolkit::Painter& painter() { return toolkit::painter(); }
};

TEST_F(PanelGeometry, GrooveInsetFollowsPanelHeight) {
    struct Case {
        int height, dx, dy;
    };
    // The heights sit on either side of each step: 24 still gives 3 and 2, while 25 gives 4 and 3.
    // An upside-down panel has a negative height and gets the largest inset, 13 and 9.
    const Case cases[] = {
        {5, 1, 1},    {11, 1, 1},   {12, 3, 2},   {24, 3, 2},   {25, 4, 3},  {30, 4, 3},
        {39, 4, 3},   {40, 6, 5},   {74, 6, 5},   {75, 7, 5},   {149, 7, 5}, {150, 8, 6},
        {199, 8, 6},  {200, 10, 7}, {249, 10, 7}, {250, 11, 8}, {299, 11, 8}, {300, 13, 9},
        {340, 13, 9}, {-50, 13, 9},
    };
    for (const Case& c : cases) {
        // The cases share their left and right sides, so without repainting the groove of the last
        // panel could be read in place of this one's.
        paintScreen(kBackground);
        const int x0 = 100, x1 = 300;
        // Starting at 5 keeps the tallest panel, which ends at 345, on the 350-line screen. The
        // upside-down one runs from 200 up to 150.
        const int y0 = c.height >= 0 ? 5 : 200;
        const int y1 = y0 + c.height;
        painter().panel(x0, y0, x1, y1, {.groove = true, .raised = true});
        // Opposite corners of the groove's outer line; the inner line lies one pixel further in
        // with light and shade exchanged. Height 25 gives (104, 8) and (296, 27).
        const int p = x0 + c.dx, q = y0 + c.dy, u = x1 - c.dx, v = y1 - c.dy;
        // Outside the bar of an upside-down panel there is no surface.
        const int surface = c.height >= 0 ? kSurface : kBackground;
        SCOPED_TRACE(c.height);
        EXPECT_EQ(pixel(p, q), kWhite);
        EXPECT_EQ(pixel(p + 1, q + 1), kDark);
        EXPECT_EQ(pixel(p - 1, q + 1), surface);
        EXPECT_EQ(pixel(u, v), kDark);
        EXPECT_EQ(pixel(u + 1, v), surface);
        EXPECT_EQ(pixel(u - 1, v - 1), kWhite);
    }
}

TEST_F(PanelGeometry, SunkenGrooveSwapsLightAndShade) {
    // Height 30 falls in the band from 25 to 39, so the groove starts 4 in and 3 down, at (104,
    // 53).
    painter().panel(100, 50, 300, 80, {.groove = true});
    EXPECT_EQ(pixel(104, 53), kDark);
    EXPECT_EQ(pixel(105, 54), kWhite);
}

TEST_F(PanelGeometry, FrameStandsThreeOutOrEightOutsideABevel) {
    const int x0 = 200, y0 = 100, x1 = 300, y1 = 150;
    for (int bevel : {0, 1}) {
        paintScreen(kBackground);
        painter().panel(x0, y0, x1, y1, {.bevel = bevel != 0, .frame = true, .raised = true});
        // The bevel takes five pixels and pushes the frame from 3 out to 8. Reading inwards, the
        // frame is two pixels of light or shade and then one of black: without a bevel the top
        // left corner is white at x 197 and 198 and black at 199.
        const int m = bevel ? 8 : 3;
        SCOPED_TRACE(bevel);
        EXPECT_EQ(pixel(x0 - m, y0 - m), kWhite);
        EXPECT_EQ(pixel(x0 - m + 1, y0 - m + 1), kWhite);
        EXPECT_EQ(pixel(x0 - m + 2, y0 - m + 2), bgi::BLACK);
        EXPECT_EQ(pixel(x1 + m, y1 + m), kDark);
        EXPECT_EQ(pixel(x1 + m - 1, y1 + m - 1), kDark);
        EXPECT_EQ(pixel(x1 + m - 2, y1 + m - 2), bgi::BLACK);
        EXPECT_EQ(pixel(x0 - m - 1, y0 + 20), kBackground);
        EXPECT_EQ(pixel(x1 + m + 1, y0 + 20), kBackground);
    }
}

TEST_F(PanelGeometry, BevelIsFivePixelsDeepShadedByRaise) {
    const int x0 = 200, y0 = 100, x1 = 300, y1 = 150;
    for (int raised : {0, 1}) {
        paintScreen(kBackground);
        painter().panel(x0, y0, x1, y1, {.bevel = true, .raised = raised != 0});
        // The bevel is lit the other way round from groove, edge and frame: with raised set, its
        // top and left are dark and its bottom and right are white.
        const int light = raised ? kWhite : kDark;
        const int shade = raised ? kDark : kWhite;
        SCOPED_TRACE(raised);
        const int midX = 250, midY = 125;
        EXPECT_EQ(pixel(midX, y0 - 5), shade);
        EXPECT_EQ(pixel(midX, y0 - 6), kBackground);
        EXPECT_EQ(pixel(x0 - 5, midY), shade);
        EXPECT_EQ(pixel(x0 - 6, midY), kBackground);
        EXPECT_EQ(pixel(midX, y1 + 5), light);
        EXPECT_EQ(pixel(midX, y1 + 6), kBackground);
        EXPECT_EQ(pixel(x1 + 5, midY), light);
        EXPECT_EQ(pixel(x1 + 6, midY), kBackground);
        EXPECT_EQ(pixel(midX, midY), kSurface);
        // The two diagonals: light at the top left, grey at the bottom right.
        EXPECT_EQ(pixel(x0 - 3, y0 - 3), light);
        EXPECT_EQ(pixel(x1 + 3, y1 + 3), kSurface);
    }
}

TEST_F(PanelGeometry, EdgeOutlinesThePanelItself) {
    painter().panel(200, 100, 300, 150, {.edge = true, .raised = true});
    EXPECT_EQ(pixel(250, 100), kWhite);
    EXPECT_EQ(pixel(200, 125), kWhite);
    EXPECT_EQ(pixel(250, 150), kDark);
    EXPECT_EQ(pixel(300, 125), kDark);
    // The edge lies on the panel's outermost pixels, so the row just above it stays background.
    EXPECT_EQ(pixel(250, 99), kBackground);
}

TEST_F(PanelGeometry, PanelPutsTheCallersSettingsBack) {
    // Eight different bytes, so that a row lost or moved shows up in the comparison.
    const char pattern[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    bgi::setfillpattern(pattern, bgi::GREEN);
    bgi::setlinestyle(bgi::DASHED_LINE, 0, bgi::THICK_WIDTH);
    bgi::setcolor(bgi::MAGENTA);
    bgi::settextstyle(bgi::TRIPLEX_FONT, bgi::VERT_DIR, 4);
    bgi::settextjustify(bgi::CENTER_TEXT, bgi::BOTTOM_TEXT);

    // All the options are on, so the drawing of each part gets its chance to disturb the settings.
    painter().panel(200, 100, 300, 150, {.bevel = true, .groove = true, .edge = true, .frame = true, .raised = true});

    bgi::fillsettingstype fill;
    bgi::getfillsettings(&fill);
    char after[8];
    bgi::getfillpattern(after);
    bgi::linesettingstype line;
    bgi::getlinesettings(&line);
    bgi::textsettingstype text;
    bgi::gettextsettings(&text);
    // setfillpattern makes the current pattern USER_FILL. The fill settings hold only that and the
    // colour, which is why the eight pattern bytes are read and compared separately.
    EXPECT_EQ(fill.pattern, bgi::USER_FILL);
    EXPECT_EQ(fill.color, bgi::GREEN);
    EXPECT_EQ(0, std::memcmp(after, pattern, 8));
    EXPECT_EQ(line.linestyle, bgi::DASHED_LINE);
    EXPECT_EQ(line.thickness, bgi::THICK_WIDTH);
    EXPECT_EQ(bgi::getcolor(), bgi::MAGENTA);
    EXPECT_EQ(text.font, bgi::TRIPLEX_FONT);
    EXPECT_EQ(text.direction, bgi::VERT_DIR);
    EXPECT_EQ(text.charsize, 4);
    EXPECT_EQ(text.horiz, bgi::CENTER_TEXT);
    EXPECT_EQ(text.vert, bgi::BOTTOM_TEXT);
}

TEST_F(PanelGeometry, CellPanelDropsTheBevelNearTheTopOrLeftEdge) {
    struct Case {
        int row0, col0;
        bool bevel;
    };
    // Row 2 puts y0 at 4, where a bevel five pixels deep would reach -1; row 3 puts it at 12,
    // which leaves room. Columns behave the same way.
    const Case cases[] = {
        {1, 5, false}, {2, 5, false}, {3, 5, true}, {5, 1, false}, {5, 2, false}, {5, 3, true},
    };
    for (const Case& c : cases) {
        paintScreen(kBackground);
        int x0, y0, x1, y1;
        painter().cellPanelBox(c.row0, c.col0, c.row0 + 6, c.col0 + 10, {.bevel = true, .groove = true, .edge = true, .raised = true}, x0, y0, x1,
                               y1);
        SCOPED_TRACE(testing::Message() << c.row0 << "," << c.col0);
        EXPECT_EQ(x0, c.col0 * 8 - 12);
        EXPECT_EQ(y0, c.row0 * 8 - 12);
        EXPECT_EQ(x1, (c.col0 + 10) * 8);
        EXPECT_EQ(y1, (c.row0 + 6) * 8);
        // Below and right of the panel the bevel would show.
        EXPECT_EQ(pixel((x0 + x1) / 2, y1 + 3), c.bevel ? kWhite : kBackground);
        // Row 1 gives a y0 of -4, so the middle is taken over the visible part of the right side.
        EXPECT_EQ(pixel(x1 + 3, (std::max(y0, 0) + y1) / 2), c.bevel ? kWhite : kBackground);
        // The edge still applies.
        EXPECT_EQ(pixel(x1, y1 - 1), kDark);
    }
}

TEST_F(PanelGeometry, CellPanelGrooveStillAppliesWithoutBevel) {
    int x0, y0, x1, y1;
    // Column 2 puts x0 at 4, too near the left edge for a bevel; the box is (4, 28)-(160, 64).
    painter().cellPanelBox(5, 2, 8, 20, {.bevel = true, .groove = true, .frame = true, .raised = true}, x0, y0, x1, y1);
    // Height 36: groove 4 in and 3 down; frame at 3 since the bevel is off.
    EXPECT_EQ(pixel(x0 + 4, y0 + 3), kWhite);
    EXPECT_EQ(pixel(x0 + 5, y0 + 4), kDark);
    EXPECT_EQ(pixel(x1 + 3, y1 + 3), kDark);
    EXPECT_EQ(pixel(x1 + 1, y1 + 1), bgi::BLACK);
}

}  // namespace
