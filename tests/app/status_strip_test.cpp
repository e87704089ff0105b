// What the status strip says for given values, and how it draws them.
#include "app/status_strip.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(StatusStrip, TransferTimeIsTenBitsAByteInTenthsOfASecond) {
    struct Case {
        int64_t bytes;
        int bps;
        const char* shown;
    };
    const Case cases[] = {
        {0, 2400, "0.0 s"},          {240, 2400, "1.0 s"},     {341716, 2400, "1423.8 s"},
        {341716, 28800, "118.7 s"},  {143, 28800, "0.0 s"},     {144, 28800, "0.1 s"},  // rounded
    };
    for (const Case& c : cases) EXPECT_EQ(app::transferTime(c.bytes, c.bps), c.shown) << c.bytes << " " << c.bps;
}

TEST(StatusStrip, RowsNameActivityFileAndSettings) {
    app::StatusValues v;
    v.activity = "polygon tool";
    v.settings.colour = 4;
    v.settings.writeMode = 1;
    v.settings.font = 4;
    v.settings.fontSize = 3;
    v.settings.direction = 1;
    v.x = 7;
    v.y = 349;
    v.records = 1;
    v.bytes = 9600;
    v.fileName = "C:\\A\\VERY\\LONG\\FOLDER\\NAME\\OF\\SCENES\\PICTURE.RIP";
    v.changed = true;
    display::strip::Content content;
    app::describeStatus(v, content);
    ASSERT_EQ(content.rows[0].size(), 3u);
    EXPECT_EQ(content.rows[0][0].text, "polygon tool");
    EXPECT_EQ(content.rows[0][1].text, "...FOLDER\\NAME\\OF\\SCENES\\PICTURE.RIP *");  // the end kept
    EXPECT_TRUE(content.rows[0][1].alignRight);
    EXPECT_EQ(content.rows[0][2].text, "X   7 Y 349");
    EXPECT_EQ(content.rows[1][0].swatch, 4);
    EXPECT_EQ(content.rows[1][3].text, "Font Gothic 3 vert");
    EXPECT_EQ(content.rows[1][4].text, "Write XOR");
    EXPECT_EQ(content.rows[2][0].text, "1 record");
    EXPECT_EQ(content.rows[2][2].text, "2400 bps 40.0 s");
}

TEST(StatusStrip, DrawsTextSwatchesAndPatternsInTheirPlaces) {
    display::strip::Content content;
    display::strip::Piece colour{.text = "C", .swatch = 4};
    display::strip::Piece fill{.text = "", .swatch = 2, .patterned = true, .pattern = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}};
    content.rows[1] = {colour, fill};
    content.rows[0] = {{.text = "R", .alignRight = true}};
    std::vector<uint8_t> pixels(display::strip::kWidth * display::strip::kHeight);
    display::strip::draw(content, pixels.data());
    auto at = [&](int x, int y) { return pixels[size_t(y * display::strip::kWidth + x)]; };
    EXPECT_EQ(at(300, 5), display::strip::kBackground);
    EXPECT_EQ(at(300, 0), display::strip::kEdge);
    // Row 1 starts at y 14: "C" at x 4, its swatch after a 4-pixel gap at x 16.
    EXPECT_EQ(at(20, 18), 4);
    EXPECT_EQ(at(15, 18), display::strip::kEdge);
    // The patterned swatch follows 10 pixels later at x 42: a chequer of 2 and black.
    EXPECT_EQ(at(42, 14), 2);
    EXPECT_EQ(at(43, 14), 0);
    EXPECT_EQ(at(43, 15), 2);
    // "R" ends at the right margin: its glyph's first column lies in 628..635.
    bool textAtRight = false;
    for (int x = 628; x < 636; ++x)
        for (int y = 3; y < 11; ++y) textAtRight |= at(x, y) == display::strip::kText;
    EXPECT_TRUE(textAtRight);
}

}  // namespace
