/*
 * Checks how a screen kind fixes the memory layout, and that a saved picture comes back pixel for
 * pixel. The layout tests use screens of their own and draw nothing. The save tests paint on the
 * page, call saveScreen, spoil the page and compare it after restoreScreen with a copy taken
 * earlier. The last test reads the fill settings back from the BGI, because setFillPattern changes
 * that shared state.
 */
#include "toolkit/graphics_screen.h"

#include "toolkit_fixture.h"

namespace {

using toolkit::GraphicsScreen;

// Kinds 1 to 6 set everything. Kinds 0 and 7 are outside the range: they end as kind 0 with plane
// size 28000 and no cell size, yet still take the window. Where the size is a plain bitmap it is
// one bit per pixel, as in 640 x 350 / 8 = 28000 for kind 2.
TEST(GraphicsScreenLayout, ModeSelectsPlaneSizeAndCellOrOnlyTheWindow) {
    struct Case {
        int kind;
        int16_t expectedKind;
        uint16_t planeSize;
        int16_t cellWidth, cellHeight;
    };
    const Case cases[] = {
        {1, 1, 38400, 8, 8}, {2, 2, 28000, 8, 8},  {3, 3, 16000, 8, 8},
        {4, 4, 38400, 8, 8}, {5, 5, 16384, 8, 8},  {6, 6, 32406, 9, 14},
        {0, 0, 28000, 0, 0}, {7, 0, 28000, 0, 0},
    };
    for (const Case& c : cases) {
        GraphicsScreen screen;
        screen.setMode(c.kind, 1, 2, 300, 200);
        EXPECT_EQ(screen.kind(), c.expectedKind) << c.kind;
        EXPECT_EQ(screen.planeSize(), c.planeSize) << c.kind;
        EXPECT_EQ(screen.cellWidth(), c.cellWidth) << c.kind;
        EXPECT_EQ(screen.cellHeight(), c.cellHeight) << c.kind;
        EXPECT_EQ(screen.window().x0, 1);
        EXPECT_EQ(screen.window().y1, 200);
    }
}

TEST(GraphicsScreenLayout, OnlyHeapLayoutsHoldBuffers) {
    for (int kind = 1; kind <= 6; ++kind) {
        GraphicsScreen screen;
        screen.setMode(kind, 0, 0, 639, 349);
        // The result is 1 even for kinds 2, 3 and 6, which hold no buffers afterwards, so success
        // must not be read as having buffers.
        EXPECT_EQ(screen.allocateSaveArea(), 1) << kind;
        EXPECT_EQ(screen.buffersHeld(), kind == 1 || kind == 4 || kind == 5) << kind;
    }
}

class ScreenSave : public ToolkitTest {};

TEST_F(ScreenSave, SecondSaveReplacesTheFirstAndRestoreRepeats) {
    GraphicsScreen& screen = toolkit::screen();
    paintScreen(bgi::BLUE);
    screen.saveScreen();
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::RED);
    bgi::bar(10, 10, 100, 60);
    const std::vector<uint8_t> secondPicture = page(0);
    screen.saveScreen();

    bgi::setfillstyle(bgi::SOLID_FILL, bgi::YELLOW);
    bgi::bar(0, 0, 639, 349);
    screen.restoreScreen();
    EXPECT_EQ(page(0), secondPicture);
    // This point lies inside the red bar drawn after the first save, so blue here would mean that
    // the older picture came back.
    EXPECT_EQ(pixel(50, 30), bgi::RED);

    // A dialog restores several times from one save.
    bgi::putpixel(639, 349, bgi::WHITE);
    screen.restoreScreen();
    EXPECT_EQ(page(0), secondPicture);
}

TEST_F(ScreenSave, HeapLayoutKeepsAllSixteenColours) {
    GraphicsScreen screen;
    screen.setMode(toolkit::kVga640x480, 0, 0, 639, 479);
    // The heap layout gets its buffers here, which is why this stands before saveScreen.
    ASSERT_EQ(screen.allocateSaveArea(), 1);
    // Sixteen stripes of 40 pixels fill the 640 pixel width, so a lost or swapped plane would
    // change some stripe.
    for (int colour = 0; colour < 16; ++colour) {
        bgi::setfillstyle(bgi::SOLID_FILL, colour);
        bgi::bar(colour * 40, 0, colour * 40 + 39, 349);
    }
    // A white dot at the start of the last line, inside the black stripe, shows up a copy that
    // ends a line early.
    bgi::putpixel(0, 349, bgi::WHITE);
    const std::vector<uint8_t> picture = page(0);
    screen.saveScreen();
    // Wiping the page makes sure that a restore which does nothing cannot pass.
    bgi::cleardevice();
    screen.restoreScreen();
    EXPECT_EQ(page(0), picture);
}

TEST_F(ScreenSave, FillPatternSelectsSolidOnlyForTheSolidPattern) {
    struct Case {
        GraphicsScreen::Pattern pattern;
        int kind;
        int colour;
        int expectedStyle;
        int expectedColour;
    };
    const Case cases[] = {
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 2, 5, bgi::SOLID_FILL, 5},
        // Full second row, yet stripes: must stay a user pattern.
        {{0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00}, 2, 5, bgi::USER_FILL, 5},
        {{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, 2, 9, bgi::USER_FILL, 9},
        // Two-colour layouts know colour 1 only.
        {{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, 4, 9, bgi::USER_FILL, 1},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 5, 0, bgi::SOLID_FILL, 0},
    };
    for (const Case& c : cases) {
        GraphicsScreen screen;
        screen.setMode(c.kind, 0, 0, 639, 349);
        screen.setFillPattern(c.pattern, c.colour);
        bgi::fillsettingstype fill;
        // The BGI keeps one current fill, so reading it straight after the call shows what this
        // case selected.
        bgi::getfillsettings(&fill);
        EXPECT_EQ(fill.pattern, c.expectedStyle) << int(c.pattern[0]) << " kind " << c.kind;
        EXPECT_EQ(fill.color, c.expectedColour) << int(c.pattern[0]) << " kind " << c.kind;
    }
}

}  // namespace
