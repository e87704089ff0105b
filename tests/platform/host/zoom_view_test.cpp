// The zoom view and the loupe: how window positions map to screen pixels
// through the view, where the view goes, and the frame it draws.
#include "platform/host/zoom_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Checks the mapping between picture positions (the zoomed frame) and screen pixels (the unzoomed
// image) in both directions, and the frames drawn from it. One view state is shared by the whole
// program, so toggling, changing the factor and following the pointer all act on the same view
// that the mapping and drawing calls then read. Most cases toggle the zoom first, since a factor
// change or a pointer move is tried on a zoomed view. Drawn frames are compared with the mapping
// itself, so the two must agree pixel by pixel.
constexpr int kWidth = 640;
constexpr int kHeight = 350;

class ZoomViewTest : public ::testing::Test {
protected:
    // The view outlives a test, so it is reset on both sides: no test starts zoomed, and none
    // leaves a zoom behind.
    void SetUp() override { display::resetZoomView(); }
    void TearDown() override { display::resetZoomView(); }

    // A screen whose every pixel tells where it is.
    static std::vector<uint32_t> numberedScreen() {
        std::vector<uint32_t> screen(kWidth * kHeight);
        // x stays below 1024 and fits the low ten bits with y above it, so no two pixels are
        // equal: (84, 184) becomes 0xFF02E054.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) screen[y * kWidth + x] = 0xFF000000u | (y << 10) | x;
        return screen;
    }
};

TEST_F(ZoomViewTest, UnzoomedPositionsAreScreenPixels) {
    int x = 0, y = 0;
    display::pictureToScreen(123, 45, &x, &y);
    EXPECT_EQ(x, 123);
    EXPECT_EQ(y, 45);
}

TEST_F(ZoomViewTest, ZoomedAroundThePointerStaysOnTheScreen) {
    const struct {
        int x, y, factor;
    } cases[] = {
        {320, 175, 2}, {0, 0, 2}, {639, 349, 2}, {639, 349, 4}, {639, 349, 8}, {100, 300, 8}, {5, 340, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " x" + std::to_string(c.factor));
        display::resetZoomView();
        display::toggleZoom(c.x, c.y);
        // Toggling starts at factor 2 and each step up doubles it, so a case with factor 8 takes
        // two steps, at f = 2 and f = 4.
        for (int f = 2; f < c.factor; f *= 2) display::changeZoomFactor(+1, c.x, c.y);
        ASSERT_EQ(display::zoomView().factor, c.factor);
        int x = 0, y = 0;
        // The picture's two opposite corners give the bounds of the visible part, which must stay
        // on the screen even where centring on a corner pointer would push it off.
        display::pictureToScreen(0, 0, &x, &y);
        EXPECT_GE(x, 0);
        EXPECT_GE(y, 0);
        display::pictureToScreen(kWidth - 1, kHeight - 1, &x, &y);
        EXPECT_LT(x, kWidth);
        EXPECT_LT(y, kHeight);
        // The pointer's pixel is in the view.
        int px = 0, py = 0;
        display::screenToPicture(c.x, c.y, &px, &py);
        EXPECT_TRUE(px >= 0 && px < kWidth && py >= 0 && py < kHeight) << px << "," << py;
    }
    // Centred where the screen allows: 320 x 175 pixels around (320, 175).
    display::resetZoomView();
    display::toggleZoom(320, 175);
    int x = 0, y = 0;
    display::pictureToScreen(0, 0, &x, &y);
    EXPECT_EQ(x, 160);
    // 175 rows cannot be centred exactly: 87 lie above the pointer's row, and 175 - 87 = 88.
    EXPECT_EQ(y, 88);
    display::toggleZoom(320, 175);
    EXPECT_FALSE(display::zoomView().zoomed);
    display::pictureToScreen(0, 0, &x, &y);
    EXPECT_EQ(x, 0);
}

TEST_F(ZoomViewTest, PicturePositionsMapBackToTheirScreenPixel) {
    display::toggleZoom(200, 100);
    for (int step = 0; step < 3; ++step) {
        const int f = display::zoomView().factor;
        // Steps of 7 and 5 are odd, so the samples fall on each offset inside a block of 2, 4 or
        // 8.
        for (int py = 0; py < kHeight; py += 7)
            for (int px = 0; px < kWidth; px += 5) {
                int x = 0, y = 0, backX = 0, backY = 0;
                display::pictureToScreen(px, py, &x, &y);
                display::screenToPicture(x, y, &backX, &backY);
                // One screen pixel fills a block of f by f, and mapping back gives the block's top
                // left corner. At factor 2, picture column 5 comes back as 4.
                ASSERT_TRUE(backX <= px && px < backX + f && backY <= py && py < backY + f)
                    << "x" << f << " picture " << px << "," << py;
            }
        display::changeZoomFactor(+1, 200, 100);
    }
    EXPECT_EQ(display::zoomView().factor, 8);
    display::changeZoomFactor(+1, 200, 100);
    EXPECT_EQ(display::zoomView().factor, 8);  // 8 at most
}

TEST_F(ZoomViewTest, AFactorChangeKeepsThePointersPixelWhereItIs) {
    display::toggleZoom(300, 150);
    int before = 0, beforeY = 0, after = 0, afterY = 0;
    display::screenToPicture(310, 160, &before, &beforeY);
    display::changeZoomFactor(+1, 310, 160);
    display::screenToPicture(310, 160, &after, &afterY);
    // The view moves by whole screen pixels, and one of those is 4 picture pixels wide at the new
    // factor, hence the tolerance.
    EXPECT_NEAR(after, before, 4);
    EXPECT_NEAR(afterY, beforeY, 4);
    display::changeZoomFactor(-1, 310, 160);
    display::changeZoomFactor(-1, 310, 160);
    EXPECT_EQ(display::zoomView().factor, 2);  // 2 at least
}

TEST_F(ZoomViewTest, TheViewFollowsThePointerNearItsEdges) {
    display::toggleZoom(320, 175);  // the view shows 160..479 x 88..262
    // The counter shows whether the view moved at all, which comparing positions could miss.
    const uint64_t changes = display::zoomChangeCount();
    display::followPointer(320, 175);
    EXPECT_EQ(display::zoomChangeCount(), changes);  // well inside: no move
    display::followPointer(478, 175);
    int x = 0, y = 0;
    display::pictureToScreen(kWidth - 1, 0, &x, &y);
    // The margin is 320 / 8 = 40 columns, so the right edge has to move from 479 to at least 517.
    EXPECT_GE(x, 478 + 320 / 8 - 1);  // a margin of an eighth of the view beyond the pointer
    // In the corner there is no room for a margin, so the view stops at the screen's edge.
    display::followPointer(0, 0);
    display::pictureToScreen(0, 0, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST_F(ZoomViewTest, TheZoomedFrameShowsEachScreenPixelAsABlock) {
    const std::vector<uint32_t> screen = numberedScreen();
    std::vector<uint32_t> frame(kWidth * kHeight);
    for (int corner = 0; corner < 2; ++corner) {
        display::resetZoomView();
        display::toggleZoom(corner ? 639 : 0, corner ? 349 : 0);
        for (int step = 0; step < 3; ++step) {
            display::drawView(screen.data(), 0, 0, 0, frame.data());
            for (int py = 0; py < kHeight; ++py)
                for (int px = 0; px < kWidth; ++px) {
                    int x = 0, y = 0;
                    display::pictureToScreen(px, py, &x, &y);
                    // At factors 4 and 8 the 350 rows are no whole number of blocks, so the last
                    // row of blocks is cut off; the comparison covers it too.
                    ASSERT_EQ(frame[py * kWidth + px], screen[y * kWidth + x]) << px << "," << py;
                }
            display::changeZoomFactor(+1, corner ? 639 : 0, corner ? 349 : 0);
        }
    }
}

TEST_F(ZoomViewTest, TheLoupeShowsThePixelsAroundThePointerAtEightTimes) {
    const std::vector<uint32_t> screen = numberedScreen();
    std::vector<uint32_t> frame = screen;
    display::setLoupe(true);
    display::drawView(screen.data(), 100, 200, 9, frame.data());
    // The loupe's top left block is the pixel 16 left and 16 up of the pointer.
    const int left = kWidth - 256 - 4, top = 4;
    // The loupe is 256 pixels wide, 32 screen pixels at 8 each. Adding 3 samples inside a block
    // instead of on its edge.
    EXPECT_EQ(frame[(top + 3) * kWidth + left + 3], screen[184 * kWidth + 84]);
    EXPECT_EQ(frame[(top + 8 * 31 + 3) * kWidth + left + 8 * 31 + 3], screen[215 * kWidth + 115]);
    // Outside the loupe the screen is untouched.
    EXPECT_EQ(frame[300 * kWidth + 10], screen[300 * kWidth + 10]);
    display::setLoupe(false);
    // Starts zeroed, so equality needs drawView to write the whole screen.
    std::vector<uint32_t> plain(kWidth * kHeight);
    display::drawView(screen.data(), 100, 200, 9, plain.data());
    EXPECT_EQ(plain, screen);
}

}  // namespace
