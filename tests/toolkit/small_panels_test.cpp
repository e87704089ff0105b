/*
 * Checks the toolkit's small boxes and its colour chooser by the rectangles they return, the
 * pixels they leave and the value they answer. The chooser runs its own polling loop, so its
 * clicks come from ScriptedPolls, which applies one step at each mouse status read. Click
 * positions are worked out from swatchRect, the same rectangles whose layout the last test pins
 * down.
 */
#include "toolkit/small_panels.h"

#include <array>

#include "scripted_polls.h"
#include "toolkit/colour_chooser.h"
#include "toolkit_fixture.h"

namespace {

constexpr int kBackground = bgi::BLUE;

class SmallPanels : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        paintScreen(kBackground);
    }
};

TEST(AnyFlagShared, TestsEachWordAgainstItsOwnMask) {
    struct Case {
        uint16_t w1, w2, m1, m2;
        bool expected;
    };
    // In the last row each word has a bit of the other's mask; 1 against 2 and 2 against 1 share
    // nothing, so the answer is false.
    const Case cases[] = {
        {0x0100, 0, 0x0100, 0, true},
        {0x0100, 0, 0x0200, 0, false},
        {0, 0x8000, 0, 0x8000, true},
        {0x0001, 0x0002, 0x0002, 0x0001, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toolkit::anyFlagShared(c.w1, c.w2, c.m1, c.m2), c.expected)
            << std::hex << c.w1 << " " << c.w2 << " " << c.m1 << " " << c.m2;
    }
}

TEST_F(SmallPanels, ChoiceButtonRectangleAndSelectedFace) {
    for (bool selected : {false, true}) {
        paintScreen(kBackground);
        const bgi::Rect r = toolkit::choiceButton(10, 6, bgi::BLACK, 9, "", selected);
        SCOPED_TRACE(selected);
        // The first argument is the row and the second the column: 6 * 8 - 13 is 35 and 10 * 8 -
        // 13 is 67. The width is nine characters of 8 pixels plus 8.
        EXPECT_EQ(r.x0, 35);
        EXPECT_EQ(r.y0, 67);
        EXPECT_EQ(r.x1, 35 + 72 + 8);
        EXPECT_EQ(r.y1, 67 + 16);
        // Face centre: yellow when selected, the grey surface otherwise.
        EXPECT_EQ(pixel(60, 75), selected ? bgi::YELLOW : bgi::LIGHTGRAY);
        // The groove is always there; the edge only when selected.
        EXPECT_EQ(pixel(r.x0 + 3, r.y0 + 2), bgi::DARKGRAY);
        EXPECT_EQ(pixel(r.x0 + 4, r.y0 + 3), bgi::WHITE);
        // The selected edge is dark along the top, the shading of a panel that is not raised.
        EXPECT_EQ(pixel(r.x0 + 20, r.y0), selected ? bgi::DARKGRAY : bgi::LIGHTGRAY);
        EXPECT_EQ(pixel(r.x1 + 1, r.y1), kBackground);
    }
}

TEST_F(SmallPanels, BoxesFillTheirFaceAndKeepTheCallersFill) {
    bgi::setfillstyle(bgi::HATCH_FILL, bgi::GREEN);
    // Colour 0 leaves the selection box's face grey, whereas colourBox below paints the same value
    // as black.
    toolkit::selectionBox(100, 100, 140, 120, 0);
    EXPECT_EQ(pixel(120, 110), bgi::LIGHTGRAY);
    toolkit::selectionBox(200, 100, 240, 120, bgi::BLUE);
    EXPECT_EQ(pixel(220, 110), bgi::BLUE);
    EXPECT_EQ(pixel(205, 104), bgi::BLUE);
    // The coloured face reaches x 235, five pixels inside the right side at 240, and has ended at
    // 236.
    EXPECT_EQ(pixel(235, 116), bgi::BLUE);
    EXPECT_NE(pixel(236, 110), bgi::BLUE);
    toolkit::colourBox(300, 100, 340, 120, bgi::BLACK);
    EXPECT_EQ(pixel(320, 110), bgi::BLACK);
    bgi::fillsettingstype fill;
    bgi::getfillsettings(&fill);
    // The hatch and green set at the start must survive all three boxes, each of which fills
    // something.
    EXPECT_EQ(fill.pattern, bgi::HATCH_FILL);
    EXPECT_EQ(fill.color, bgi::GREEN);
}

int centreX(int colour) {
    const bgi::Rect r = toolkit::swatchRect(colour);
    return (r.x0 + r.x1) / 2;
}
int centreY(int colour) {
    const bgi::Rect r = toolkit::swatchRect(colour);
    return (r.y0 + r.y1) / 2;
}

TEST_F(SmallPanels, ColourChooserReturnsTheSwatchClickedOrMinusOne) {
    struct Case {
        const char* name;
        std::vector<std::array<int, 3>> clicks;  // x, y, button
        int expected;
    };
    // Swatch 0 starts at x 245 and swatch 1 at 283, so x 274 falls in the gap between them, and
    // 245 is the left border itself. Neither click ends the chooser; it goes on to the next one in
    // the list.
    const Case cases[] = {
        {"first swatch", {{centreX(0), centreY(0), 0}}, 0},
        {"last swatch", {{centreX(15), centreY(15), 0}}, 15},
        {"gap is ignored", {{264 + 10, 110, 0}, {centreX(6), centreY(6), 0}}, 6},
        {"swatch border is not inside", {{245, 105, 0}, {centreX(1), centreY(1), 0}}, 1},
        {"right click cancels", {{centreX(3), centreY(3), 1}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case: the constructor empties the shared queue and the destructor
        // takes the poll hook away.
        ScriptedPolls script;
        for (const auto& click : c.clicks) script.click(click[0], click[1], click[2]);
        EXPECT_EQ(toolkit::chooseColour(bgi::RED, "Colour"), c.expected);
        // The last step is the release of the button, so an empty script shows that the chooser
        // went on reading until then and did not return at the press.
        EXPECT_TRUE(script.finished());
        EXPECT_EQ(toolkit::mouse().buttons(), 0);
    }
}

TEST_F(SmallPanels, ColourChooserDrawsSwatchesAndMarksOnlyTheCurrentColour) {
    // -1 and 16 lie just outside the colours 0 to 15, so no swatch may be marked for them.
    for (int current : {5, -1, 16}) {
        paintScreen(kBackground);
        ScriptedPolls script;
        // A right click ends the chooser at once and leaves its drawing on the screen to be read.
        script.click(0, 0, 1);
        ASSERT_EQ(toolkit::chooseColour(current, "Colour"), -1);
        SCOPED_TRACE(current);
        for (int colour = 0; colour < 16; ++colour) {
            const bgi::Rect r = toolkit::swatchRect(colour);
            EXPECT_EQ(r.x0, 245 + 38 * (colour % 4));
            EXPECT_EQ(r.y0, 100 + 38 * (colour / 4));
            EXPECT_EQ(pixel(centreX(colour), centreY(colour)), colour) << colour;
            // Only the current swatch has a frame, eight pixels out.
            const bool framed = pixel(r.x0 - 8, centreY(colour)) == bgi::WHITE;
            EXPECT_EQ(framed, colour == current) << colour;
        }
    }
}

}  // namespace
