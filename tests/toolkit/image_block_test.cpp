/*
 * Follows a captured picture block through its life: capture once, then show, move and hide in
 * turn. Showing saves what lies beneath and hiding puts it back, so most tests compare the whole
 * page with a copy taken before. Calls out of order, places off the screen and unknown modes
 * return -1 and must leave the page as it was.
 */
#include "toolkit/image_block.h"

#include "toolkit_fixture.h"

namespace {

using toolkit::ImageBlock;

constexpr int kBackground = bgi::BLUE;

// A 100 x 40 block at (10, 10) holding a red bar with a yellow corner.
class ImageBlockTest : public ToolkitTest {
protected:
    // The base set-up comes first because the drawing below needs its screen. The yellow pixel
    // marks the block's top left corner, so a test can tell exactly where the picture landed.
    void SetUp() override {
        ToolkitTest::SetUp();
        paintScreen(kBackground);
        bgi::setfillstyle(bgi::SOLID_FILL, bgi::RED);
        bgi::bar(10, 10, 109, 49);
        bgi::putpixel(10, 10, bgi::YELLOW);
    }

    // The corners are inclusive, giving 109 - 10 + 1 = 100 by 40 pixels, and 640 x 350 is the
    // screen the block must stay within. No pixels are taken until capture.
    ImageBlock makeBlock() { return ImageBlock(10, 10, 109, 49, 640, 350, &toolkit::painter()); }
};

TEST_F(ImageBlockTest, ShowIsRefusedWherePartOfTheBlockWouldLeaveTheScreen) {
    struct Case {
        int x, y, mode;
        int16_t result;
    };
    // The last places that fit are 640 - 100 = 540 and 350 - 40 = 310, and one pixel more is
    // refused. Modes run from 0 to 4, so -1 and 5 are refused even at a good place.
    const Case cases[] = {
        {0, 0, 0, 1},    {-1, 0, 0, -1},  {0, -1, 0, -1}, {540, 0, 0, 1},  {541, 0, 0, -1},
        {0, 310, 0, 1},  {0, 311, 0, -1}, {540, 310, 4, 1}, {5, 5, -1, -1}, {5, 5, 5, -1},
    };
    for (const Case& c : cases) {
        ImageBlock block = makeBlock();
        ASSERT_EQ(block.capture(), 1);
        const std::vector<uint8_t> before = page(0);
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " mode " << c.mode);
        EXPECT_EQ(block.show(c.x, c.y, c.mode), c.result);
        if (c.result == 1) {
            EXPECT_EQ(pixel(c.x, c.y), bgi::YELLOW);
            EXPECT_EQ(pixel(c.x + 99, c.y + 39), bgi::RED);
            EXPECT_EQ(block.hide(), 1);
        }
        // Holds for both outcomes: a refused show drew nothing, and a successful one was undone by
        // hide.
        EXPECT_EQ(page(0), before);
    }
}

TEST_F(ImageBlockTest, NothingIsShownBeforeCapture) {
    ImageBlock block = makeBlock();
    const std::vector<uint8_t> before = page(0);
    EXPECT_EQ(block.show(200, 200, 0), -1);
    EXPECT_EQ(block.hide(), -1);
    EXPECT_EQ(block.moveBy(1, 1, 0), -1);
    EXPECT_EQ(page(0), before);
}

TEST_F(ImageBlockTest, CaptureSucceedsOncePerBlock) {
    ImageBlock block = makeBlock();
    EXPECT_EQ(block.capture(), 1);
    // Six bytes of header, then for each of 40 lines four planes of 13 bytes, as 100 bits round up
    // to 13 bytes.
    EXPECT_EQ(block.imageSize(), 6u + 4u * 13u * 40u);
    EXPECT_EQ(block.capture(), -1);
}

TEST_F(ImageBlockTest, ShowTwiceFailsAndLeavesTheFirstPicture) {
    ImageBlock block = makeBlock();
    ASSERT_EQ(block.capture(), 1);
    const std::vector<uint8_t> clean = page(0);
    ASSERT_EQ(block.show(200, 100, 0), 1);
    const std::vector<uint8_t> afterFirst = page(0);
    // A second show would save a new background over the first one, and the first picture could
    // then no longer be removed.
    EXPECT_EQ(block.show(300, 200, 0), -1);
    EXPECT_EQ(page(0), afterFirst);
    EXPECT_EQ(block.hide(), 1);
    EXPECT_EQ(page(0), clean);
    EXPECT_EQ(block.hide(), -1);
    EXPECT_EQ(page(0), clean);
}

TEST_F(ImageBlockTest, PasteModesDrawCopyXorAnd) {
    struct Case {
        int mode;
        int expectedOverBackground;  // the red body over blue
    };
    const Case cases[] = {
        {0, bgi::RED},
        {1, bgi::RED ^ kBackground},
        {2, bgi::RED},  // OR is drawn as a copy
        {3, bgi::RED & kBackground},
        {4, bgi::RED},  // NOT is drawn as a copy
    };
    for (const Case& c : cases) {
        ImageBlock block = makeBlock();
        ASSERT_EQ(block.capture(), 1);
        ASSERT_EQ(block.show(300, 200, c.mode), 1);
        EXPECT_EQ(pixel(350, 220), c.expectedOverBackground) << c.mode;
        EXPECT_EQ(block.mode(), c.mode);
        ASSERT_EQ(block.hide(), 1);
        // The old background returns in every mode, including AND, whose result no longer tells
        // what was there.
        EXPECT_EQ(pixel(350, 220), kBackground) << c.mode;
    }
}

TEST_F(ImageBlockTest, MoveByRestoresTheOldPlaceAndShowsAtTheNew) {
    ImageBlock block = makeBlock();
    ASSERT_EQ(block.capture(), 1);
    const std::vector<uint8_t> clean = page(0);
    ASSERT_EQ(block.show(200, 100, 0), 1);
    // Overlapping move: the save-under must not pick up the block itself.
    ASSERT_EQ(block.moveBy(30, 20, 0), 1);
    EXPECT_EQ(block.lastX(), 230);
    EXPECT_EQ(block.lastY(), 120);
    EXPECT_EQ(pixel(200, 100), kBackground);
    EXPECT_EQ(pixel(230, 120), bgi::YELLOW);
    ASSERT_EQ(block.hide(), 1);
    // The new place at (230, 120) overlaps the old one, so red left in the saved background would
    // show up in this comparison.
    EXPECT_EQ(page(0), clean);
}

TEST_F(ImageBlockTest, RefusedMoveKeepsThePictureButTakesTheCorner) {
    ImageBlock block = makeBlock();
    ASSERT_EQ(block.capture(), 1);
    const std::vector<uint8_t> clean = page(0);
    ASSERT_EQ(block.show(500, 100, 0), 1);
    const std::vector<uint8_t> shown = page(0);
    EXPECT_EQ(block.moveBy(41, 0, 0), -1);
    EXPECT_EQ(page(0), shown);
    // The refused target 500 + 41 = 541 is kept in x0, while lastX stays at the place where the
    // picture really is. Hide has to work from the latter.
    EXPECT_EQ(block.x0(), 541);
    EXPECT_EQ(block.lastX(), 500);
    EXPECT_EQ(block.moveBy(0, 0, 9), -1);
    EXPECT_TRUE(block.shown());
    ASSERT_EQ(block.hide(), 1);
    EXPECT_EQ(page(0), clean);
}

TEST_F(ImageBlockTest, NameMustBeTwelveCharacters) {
    ImageBlock block = makeBlock();
    EXPECT_EQ(block.name(), "UNTITLED.BLK");
    // Eleven characters here and fourteen in the next call; both are refused and the earlier name
    // stays.
    EXPECT_EQ(block.setName("SHORTNAME.B"), -1);
    EXPECT_EQ(block.setName("LONGERNAME.BLK"), -1);
    EXPECT_EQ(block.name(), "UNTITLED.BLK");
    EXPECT_EQ(block.setName("PULLDOWN.BLK"), 1);
    EXPECT_EQ(block.name(), "PULLDOWN.BLK");
}

TEST_F(ImageBlockTest, BlockTooBigForOneImageCannotBeCaptured) {
    ImageBlock block(0, 0, 639, 349, 640, 350, &toolkit::painter());
    // The image would need 4 * 80 * 350 + 6 = 112006 bytes, beyond the 64 KB one image can have.
    EXPECT_EQ(block.capture(), -1);
    EXPECT_FALSE(block.captured());
    EXPECT_EQ(block.show(0, 0, 0), -1);
}

}  // namespace
