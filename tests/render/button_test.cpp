// Buttons: face, chisel, recess, bevel, mouse area, label placement and hot key.
#include <gtest/gtest.h>

#include "platform/bgi/graphics.h"
#include "render/button.h"
#include "render/drawing_state.h"
#include "support/scene_on_screen.h"

namespace {

using render::drawButton;

class ButtonTest : public testing_support::SceneTest {
protected:
    render::ButtonStyle& style() { return render::currentButtonStyle; }
    // The face of a button from (100, 100) to (200, 130) runs from (101, 101) to (199, 129).
    void drawStandard(const std::string& text, int16_t hotKey = 0) {
        drawButton(100, 100, 200, 130, hotKey, 0, text);
    }
};

// Every field of a style reaches its own parameter and comes back from it: a
// field mapped to the wrong place, or twice, changes the style on the way.
TEST(ButtonStyleCodec, AStyleGoesThroughItsRecordUnchanged) {
    const render::ButtonStyle style{.width = 1,   .height = 2,  .orientation = 3, .flags = 0xFFFF,
                                    .bevelSize = 4, .foreground = 5, .background = 6, .bright = 7,
                                    .dark = 8,    .surface = 9, .group = 10,     .flags2 = 11,
                                    .keyColour = 12, .cornerColour = 13};
    scene::CommandRecord record;
    render::styleToRecord(style, record);
    EXPECT_EQ(record.parm[4], "1EKF");
    EXPECT_EQ(render::buttonStyleOf(record), style);
}

TEST_F(ButtonTest, DefaultStyleIsAGreyBarWithChiselAndFivePixelBevel) {
    bgi::setcolor(bgi::YELLOW);
    drawStandard("<>OK<>");
    EXPECT_EQ(pixel(110, 110), 7);   // face
    // Chisel for a face 28 pixels high: 4 in from the sides, 3 from top and bottom.
    EXPECT_EQ(pixel(150, 104), 8);
    EXPECT_EQ(pixel(150, 105), 15);
    EXPECT_EQ(pixel(150, 125), 8);
    EXPECT_EQ(pixel(150, 126), 15);
    EXPECT_EQ(pixel(105, 115), 8);
    EXPECT_EQ(pixel(106, 115), 15);
    // Bevel: bright above and left, dark below and right, exactly 5 deep.
    EXPECT_EQ(pixel(150, 96), 15);
    EXPECT_EQ(pixel(150, 95), 0);
    EXPECT_EQ(pixel(96, 115), 15);
    EXPECT_EQ(pixel(95, 115), 0);
    EXPECT_EQ(pixel(150, 134), 8);
    EXPECT_EQ(pixel(150, 135), 0);
    EXPECT_EQ(pixel(204, 115), 8);
    EXPECT_EQ(pixel(205, 115), 0);
    EXPECT_EQ(pixel(98, 98), 7);     // corner diagonal
    // OK centred: 16 x 8 pixels from (142, 112).
    EXPECT_GT(countColour(142, 112, 157, 119, 15), 10);
    EXPECT_EQ(countColour(120, 108, 140, 122, 15), 0);
    EXPECT_EQ(bgi::getcolor(), bgi::YELLOW);  // the caller's colour is back
}

TEST_F(ButtonTest, RecessSitsOutsideTheBevel) {
    struct Case {
        int32_t flags;
        int distance;
    };
    for (const Case c : {Case{render::kRecess, 3}, Case{render::kRecess | render::kBevel, 8}}) {
        bgi::cleardevice();
        style().flags = c.flags;
        drawStandard("");
        const int m = c.distance;
        EXPECT_EQ(pixel(101 - m, 115), 8) << m;        // dark outer left
        EXPECT_EQ(pixel(101 - m + 1, 115), 8) << m;
        EXPECT_EQ(pixel(101 - m + 2, 115), 0) << m;    // black inner frame
        EXPECT_EQ(pixel(199 + m, 115), 15) << m;       // bright outer right
        EXPECT_EQ(pixel(150, 129 + m), 15) << m;
        EXPECT_EQ(pixel(101 - m - 1, 115), 0) << m;
    }
}

TEST_F(ButtonTest, LabelAboveSitsOverTheBevel) {
    style().orientation = 0;
    style().foreground = bgi::YELLOW;
    drawStandard("<>OK<>");
    // Top of the label: Y0 - th - gap - bevel = 101 - 8 - 0 - 5.
    EXPECT_GT(countColour(142, 88, 157, 95, bgi::YELLOW), 0);
    EXPECT_EQ(countColour(142, 80, 157, 87, bgi::YELLOW), 0);
    EXPECT_EQ(countColour(142, 96, 157, 135, bgi::YELLOW), 0);
}

TEST_F(ButtonTest, HotKeyIsUnderlinedWhateverItsCase) {
    style().flags = render::kUnderline;
    style().keyColour = bgi::LIGHTRED;
    drawStandard("<>Ok<>", 'o');
    // Label at (142, 112); the line runs under the first character, one below it.
    EXPECT_EQ(countColour(142, 121, 150, 121, bgi::LIGHTRED), 9);
    EXPECT_EQ(countColour(151, 121, 160, 121, bgi::LIGHTRED), 0);
}

TEST_F(ButtonTest, HighlightedHotKeyNeedsTheMouseArea) {
    style().flags = render::kMouseArea;
    style().flags2 = render::kHighlight;
    style().keyColour = bgi::LIGHTRED;
    drawStandard("<>Ok<>", 'K');
    EXPECT_EQ(countColour(142, 112, 149, 119, bgi::LIGHTRED), 0);
    EXPECT_GT(countColour(150, 112, 157, 119, bgi::LIGHTRED), 0);
    bgi::cleardevice();
    style().flags = 0;
    drawStandard("<>Ok<>", 'K');
    EXPECT_EQ(countColour(142, 112, 157, 119, bgi::LIGHTRED), 0);
}

TEST_F(ButtonTest, MouseAreaWithoutBevelLiesOnTheFaceEdge) {
    style().flags = render::kMouseArea;
    style().bevelSize = 0;
    drawStandard("");
    EXPECT_GT(countColour(101, 101, 199, 101, bgi::RED), 0);
    EXPECT_LT(countColour(101, 101, 199, 101, bgi::RED), 99);  // dashed
    EXPECT_EQ(countColour(100, 100, 200, 100, bgi::RED), 0);
}

TEST_F(ButtonTest, IconFaceTakesItsSizeFromTheIcon) {
    folder_.write("FACE.ICN", testing_support::solidIcon(32, 20, bgi::GREEN));
    drawButton(100, 50, 300, 200, 0, 0, "FACE<>Hi<>");
    EXPECT_EQ(pixel(102, 52), bgi::GREEN);
    EXPECT_EQ(pixel(131, 69), bgi::GREEN);
    // The bevel fits the icon, from (101, 51) to (132, 70), not the record.
    EXPECT_EQ(pixel(135, 60), 8);
    EXPECT_EQ(pixel(137, 60), 8);
    EXPECT_EQ(pixel(138, 60), 0);
    EXPECT_EQ(pixel(110, 75), 8);
    EXPECT_EQ(pixel(110, 76), 0);
    EXPECT_EQ(countColour(200, 100, 305, 205, 8), 0);
}

// Menus pad icon names to 12 characters; DOS ignored the blanks at the end.
TEST_F(ButtonTest, PaddedIconNameFindsTheIcon) {
    folder_.write("email.icn", testing_support::solidIcon(32, 20, bgi::GREEN));
    for (const char* text : {"email.icn   <>Message areas", "email       <>Message areas"}) {
        bgi::cleardevice();
        drawButton(100, 50, 300, 200, 0, 0, text);
        EXPECT_EQ(pixel(102, 52), bgi::GREEN) << text;
        EXPECT_EQ(pixel(131, 69), bgi::GREEN) << text;
    }
}

TEST_F(ButtonTest, MissingIconDrawsItsNameInABox) {
    bgi::setcolor(bgi::LIGHTCYAN);
    drawButton(100, 50, 300, 200, 0, 0, "NOPE<><>");
    // "Icon: NOPE<><> not found" is 24 characters: the box is 8 x 24 + 4 wide.
    EXPECT_EQ(pixel(101 + 196, 56), bgi::LIGHTCYAN);
    EXPECT_EQ(pixel(101 + 196, 62), bgi::LIGHTCYAN);
    EXPECT_EQ(pixel(200, 62), bgi::LIGHTCYAN);
    EXPECT_NE(pixel(101 + 197, 57), bgi::LIGHTCYAN);
    EXPECT_GT(countColour(103, 53, 290, 60, bgi::LIGHTCYAN), 20);  // the message
    // The effects keep the record's rectangle: the bevel lies around (101, 51)-(299, 199).
    EXPECT_EQ(pixel(302, 120), 8);
}

TEST(FontGap, TableEdgesAndOutside) {
    EXPECT_EQ(render::fontGap(0, 1), 0);
    EXPECT_EQ(render::fontGap(1, 1), 6);
    EXPECT_EQ(render::fontGap(3, 10), 74);
    EXPECT_EQ(render::fontGap(10, 10), 77);
    EXPECT_EQ(render::fontGap(11, 1), 0);
    EXPECT_EQ(render::fontGap(1, 0), 0);
    EXPECT_EQ(render::fontGap(1, 11), 0);
}

}  // namespace
