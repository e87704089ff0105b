// The picture's place in the window and the mapping of pointer positions.
#include <gtest/gtest.h>

#include <string>

#include "platform/host/mouse_driver.h"
#include "platform/host/window_geometry.h"

namespace {

using display::Rect;
using display::Size;

// The window size serves only to name the failing case, as in 1280x1030.
void expectRect(const Rect& r, const Rect& want, const Size& window) {
    const std::string in = std::to_string(window.width) + "x" + std::to_string(window.height);
    EXPECT_EQ(r.x, want.x) << in;
    EXPECT_EQ(r.y, want.y) << in;
    EXPECT_EQ(r.width, want.width) << in;
    EXPECT_EQ(r.height, want.height) << in;
}

TEST(WindowGeometry, StartingSizes) {
    struct Case {
        int scale;
        bool square;
        int w, h;
    };
    static const Case kCases[] = {
        // The picture (480 or 350 lines per step) and the 35-line status strip.
        {2, false, 1280, 1030}, {1, false, 640, 515}, {3, false, 1920, 1545},
        {2, true, 1280, 770},   {1, true, 640, 385},
    };
    for (const Case& c : kCases) {
        // Height is the picture lines plus 35, times the scale: (480 + 35) * 2 = 1030 stretched
        // and (350 + 35) * 2 = 770 square. The width is 640 times the scale in both modes.
        Size s = display::initialWindowSize(c.scale, c.square);
        EXPECT_EQ(s.width, c.w) << c.scale << c.square;
        EXPECT_EQ(s.height, c.h) << c.scale << c.square;
    }
}

TEST(WindowGeometry, PictureIsLetterboxedAndCentred) {
    struct Case {
        Size window;
        bool square;
        Rect picture;
    };
    static const Case kCases[] = {
        {{1280, 1030}, false, {0, 0, 1280, 960}},
        {{1600, 1030}, false, {160, 0, 1280, 960}},  // wide: bars left and right
        {{1280, 1270}, false, {0, 120, 1280, 960}},  // tall: bars above and below
        {{1280, 770}, true, {0, 0, 1280, 700}},
        {{1280, 960}, true, {0, 95, 1280, 700}},
        {{1, 1}, false, {0, 0, 1, 1}},
    };
    // The strip's share is set aside before centring. In 1600 x 1030 the strip takes 70 lines, 960
    // remain for a 1280 wide picture, and the spare 320 columns give 160 on the left. In 1280 x
    // 1270 the block is 1030 high, so 240 spare lines put it at 120. Even a 1 x 1 window gives a
    // picture of one pixel, not an empty one.
    for (const Case& c : kCases) {
        Rect r = display::pictureRect(c.window, c.square);
        expectRect(r, c.picture, c.window);
    }
}

TEST(WindowGeometry, StatusStripFillsTheBlockBelowThePicture) {
    struct Case {
        Size window;
        bool square;
        Rect strip;
    };
    static const Case kCases[] = {
        {{1280, 1030}, false, {0, 960, 1280, 70}},   // two window lines per strip line
        {{1600, 1030}, false, {160, 960, 1280, 70}},
        {{1280, 960}, true, {0, 795, 1280, 70}},
        {{640, 515}, false, {0, 480, 640, 35}},
    };
    // The strip begins where the picture ends and shares its left edge and width: in the square
    // 1280 x 960 case the picture starts at 95 and is 700 high, so the strip is at 795.
    for (const Case& c : kCases) {
        Rect r = display::stripRect(c.window, c.square);
        expectRect(r, c.strip, c.window);
    }
}

TEST(WindowGeometry, WindowPositionsMapToTheScreenGrid) {
    Rect r = display::pictureRect({1600, 1030}, false);  // picture at x 160, 1280 x 960
    struct Case {
        int wx, wy, x, y;
    };
    static const Case kCases[] = {
        {160, 0, 0, 0},       {161, 2, 0, 0},     {162, 3, 1, 1},
        {1439, 959, 639, 349}, {800, 480, 320, 175}, {159, 0, -1, 0},
        {0, -5, -80, -2},     {1500, 1000, 670, 364},
    };
    for (const Case& c : kCases) {
        int x = 0, y = 0;
        display::windowToScreen(r, c.wx, c.wy, &x, &y);
        EXPECT_EQ(x, c.x) << c.wx << "," << c.wy;
        EXPECT_EQ(y, c.y) << c.wx << "," << c.wy;
    }
}

// Holds whenever the picture is at least as large as the screen grid.
TEST(WindowGeometry, ScreenPixelCentresMapBackToThemselves) {
    // These sizes include some that are no whole multiple of the grid, where rounding could shift
    // a position by one. In a smaller picture several screen pixels would share one window pixel
    // and could not map back.
    for (Size window : {Size{1280, 960}, Size{1600, 960}, Size{1000, 800}, Size{1280, 700}}) {
        for (bool square : {false, true}) {
            Rect r = display::pictureRect(window, square);
            for (int x = 0; x < 640; x += 7) {
                for (int y = 0; y < 350; y += 5) {
                    int wx = 0, wy = 0, bx = 0, by = 0;
                    display::screenToWindow(r, x, y, &wx, &wy);
                    display::windowToScreen(r, wx, wy, &bx, &by);
                    ASSERT_EQ(bx, x) << window.width << " " << square << " " << y;
                    ASSERT_EQ(by, y) << window.width << " " << square << " " << x;
                }
            }
        }
    }
}

TEST(WindowGeometry, PositionsOutsideThePictureClampToTheDriverRange) {
    mousedrv::Registers r{};
    // A reset, since ranges set through the driver are global and a narrower one would change the
    // result.
    mousedrv::int33(r);
    Rect picture = display::pictureRect({1600, 1030}, false);
    int x = 0, y = 0;
    display::windowToScreen(picture, 5, 1000, &x, &y);
    // The mapping gives (-78, 364): (5 - 160) / 2 rounded down, and 1000 * 350 / 960. The driver,
    // not the mapping, brings that to 0 and 349.
    mousedrv::injectMotion(x, y);
    EXPECT_EQ(mousedrv::pointerState().x, 0);
    EXPECT_EQ(mousedrv::pointerState().y, 349);
}

}  // namespace
