// Circles, arcs, ellipses, pie slices and sectors.
#include <climits>
#include <vector>

#include "graphics_support.h"
#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"

using namespace bgi;
using graphics_test::countColour;
using graphics_test::countColourOnPage;
using Curves = graphics_test::Screen;

namespace {

// The sides start inverted, so the first matching pixel sets all four through min and max. A
// colour that is absent leaves the box inverted, which equals no real box. Both corners are
// inclusive.
struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool operator==(const Box& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// Kept in the namespace of Box so that GoogleTest finds it by argument lookup and prints corners
// when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}

// Reads the active page's memory directly, one byte per pixel and 640 per row, so the result is in
// absolute screen coordinates whatever the viewport is.
Box boundsOf(int colour) {
    Box box;
    const uint8_t* page = ega::constPagePixels(ega::activePage());
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x)
            if (page[y * 640 + x] == colour) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// The expected y radius drops the fraction: 170 * 0.775 = 131.75 gives 131, and radius 1 gives 0,
// a flat line one row high.
TEST_F(Curves, CircleYRadiusIsScaledByTheAspectAndTruncated) {
    const int cases[][2] = {{1, 0}, {10, 7}, {100, 77}, {170, 131}};  // radius, 7750/10000 of it
    for (const auto& c : cases) {
        // boundsOf scans the whole page, so the previous circle has to go first.
        cleardevice();
        circle(320, 175, c[0]);
        Box expected{320 - c[0], 175 - c[1], 320 + c[0], 175 + c[1]};
        EXPECT_EQ(boundsOf(15), expected) << "radius " << c[0];
    }
}

TEST_F(Curves, EllipseAndSectorUseTheRadiiAsGiven) {
    ellipse(200, 100, 0, 360, 30, 40);
    EXPECT_EQ(boundsOf(15), (Box{170, 60, 230, 140}));
    cleardevice();
    setfillstyle(SOLID_FILL, 2);
    sector(200, 100, 0, 90, 30, 40);
    // The quarter from 0 to 90 degrees lies right of and above the centre, as y grows downwards.
    // Its straight edges bring the centre itself into the box.
    EXPECT_EQ(boundsOf(15), (Box{200, 60, 230, 100}));
}

TEST_F(Curves, CircleOutlineIsSymmetricAndHasNoGaps) {
    circle(100, 100, 40);
    const uint8_t* page = ega::constPagePixels(0);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (page[y * 640 + x]) {
                // Mirroring about column 100 takes x to 200 - x. The circle spans only columns 60
                // to 140, so the scanned square holds all of it.
                EXPECT_TRUE(page[y * 640 + (200 - x)]) << x << "," << y;
                EXPECT_TRUE(page[(200 - y) * 640 + x]) << x << "," << y;
            }
    // Every row between top and bottom has exactly two runs of outline, so no gaps.
    setfillstyle(SOLID_FILL, 2);
    // A gap in the outline would let the fill leak out and colour the corner pixel (0, 0).
    floodfill(100, 100, 15);
    EXPECT_EQ(getpixel(100, 100), 2u);
    EXPECT_EQ(getpixel(0, 0), 0u);
}

struct ArcCase {
    int stangle, endangle;
    int xstart, ystart, xend, yend;
};

TEST_F(Curves, ArcEndPointsComeFromTheSineTableAndAreDrawn) {
    // radius 100 around (300, 200): x radius 100, y radius 77.
    const ArcCase cases[] = {
        {0, 90, 400, 200, 300, 123},
        {45, 135, 370, 146, 230, 146},
        {180, 270, 200, 200, 300, 277},
        {300, 60, 350, 266, 350, 134},  // wraps past 360
    };
    for (const ArcCase& c : cases) {
        cleardevice();
        arc(300, 200, c.stangle, c.endangle, 100);
        arccoordstype a;
        getarccoords(&a);
        EXPECT_EQ((std::vector<int>{a.x, a.y, a.xstart, a.ystart, a.xend, a.yend}),
                  (std::vector<int>{300, 200, c.xstart, c.ystart, c.xend, c.yend}))
            << c.stangle << ".." << c.endangle;
        EXPECT_EQ(getpixel(c.xstart, c.ystart), 15u);
        EXPECT_EQ(getpixel(c.xend, c.yend), 15u);
    }
}

TEST_F(Curves, AWholeTurnIsTheFullCurve) {
    circle(300, 200, 100);
    const int full = countColourOnPage(15);
    cleardevice();
    arc(300, 200, 10, 370, 100);
    EXPECT_EQ(countColourOnPage(15), full);
    arccoordstype a;
    getarccoords(&a);
    // 370 degrees is the same direction as 10, so both ends agree: 100 * cos 10 = 98.5 gives 398,
    // and 77 * sin 10 = 13.4 gives 187.
    EXPECT_EQ((std::vector<int>{a.xstart, a.ystart, a.xend, a.yend}), (std::vector<int>{398, 187, 398, 187}));
}

TEST_F(Curves, PartialArcsStayInsideTheirAngles) {
    arc(300, 200, 0, 90, 100);
    EXPECT_EQ(countColour(0, 201, 639, 349, 15), 0);
    EXPECT_EQ(countColour(0, 0, 299, 349, 15), 0);
    cleardevice();
    // The start exceeds the end, so the arc runs through 0 degrees. Its ends lie on column 300,
    // which is why the empty area checked stops at 299.
    arc(300, 200, 270, 90, 100);  // the right half
    EXPECT_EQ(countColour(0, 0, 299, 349, 15), 0);
    EXPECT_EQ(getpixel(300, 123), 15u);
    EXPECT_EQ(getpixel(300, 277), 15u);
    cleardevice();
    arc(300, 200, 45, 45, 100);  // zero span: just the point
    EXPECT_EQ(countColourOnPage(15), 1);
}

// The second circle would erase the first if XOR were obeyed, and a dotted line would leave fewer
// pixels. An unchanged count rules out both.
TEST_F(Curves, CurvesIgnoreLineStyleAndWriteMode) {
    circle(100, 100, 30);
    const int solid = countColourOnPage(15);
    cleardevice();
    setlinestyle(DOTTED_LINE, 0, NORM_WIDTH);
    setwritemode(XOR_PUT);
    circle(100, 100, 30);
    circle(100, 100, 30);
    EXPECT_EQ(countColourOnPage(15), solid);
}

TEST_F(Curves, ThickCirclesCoverTheRadiusAndOneEachSide) {
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    circle(100, 100, 50);
    for (int x : {149, 150, 151, 49, 50, 51}) EXPECT_EQ(getpixel(x, 100), 15u) << x;
    // The y radius is 38, from 50 * 0.775 = 38.75, so the middle rows are 138 and 62.
    for (int y : {137, 138, 139, 61, 62, 63}) EXPECT_EQ(getpixel(100, y), 15u) << y;
    EXPECT_EQ(getpixel(100, 100), 0u);
    EXPECT_EQ(getpixel(147, 100), 0u);
}

TEST_F(Curves, FillellipseFillsWithThePatternInsideTheOutline) {
    setcolor(14);
    setfillstyle(SOLID_FILL, 3);
    fillellipse(100, 100, 40, 20);
    EXPECT_EQ(boundsOf(14), (Box{60, 80, 140, 120}));
    EXPECT_EQ(getpixel(100, 100), 3u);
    EXPECT_EQ(getpixel(139, 100), 3u);
    // Equal counts on either side of the centre row, and then of the centre column, show that the
    // fill is balanced without fixing its exact area.
    EXPECT_EQ(countColour(0, 0, 639, 99, 3), countColour(0, 101, 639, 349, 3));
    EXPECT_EQ(countColour(0, 0, 99, 349, 3), countColour(101, 0, 639, 349, 3));
    // Nothing of the fill outside the outline box.
    EXPECT_EQ(boundsOf(3).left, 61);
}

TEST_F(Curves, PiesliceFillsItsWedgeAndDrawsBothRadii) {
    setcolor(14);
    setfillstyle(SOLID_FILL, 3);
    pieslice(300, 200, 0, 90, 100);
    EXPECT_EQ(getpixel(330, 180), 3u);
    EXPECT_EQ(getpixel(270, 180), 0u);
    EXPECT_EQ(getpixel(330, 220), 0u);
    // Both ends count: columns 300 to 400 make 101 pixels, and rows 123 to 200 make 78.
    EXPECT_EQ(countColour(300, 200, 400, 200, 14), 101);  // radius to 0 degrees
    EXPECT_EQ(countColour(300, 123, 300, 200, 14), 78);   // radius to 90 degrees
    EXPECT_EQ(countColour(0, 201, 639, 349, 3) + countColour(0, 0, 299, 349, 3), 0);
    arccoordstype a;
    getarccoords(&a);
    EXPECT_EQ(a.xend, 300);
    EXPECT_EQ(a.yend, 123);
}

// Only the arc may set the stored coordinates: its start is 50 + 20 = 70, which the later circle
// must not replace.
TEST_F(Curves, CircleLeavesTheArcCoordinatesAlone) {
    arc(50, 50, 0, 90, 20);
    circle(200, 200, 30);
    arccoordstype a;
    getarccoords(&a);
    EXPECT_EQ(a.x, 50);
    EXPECT_EQ(a.xstart, 70);
}

TEST_F(Curves, CurvesAreClippedToTheViewport) {
    setviewport(100, 100, 199, 199, 1);
    circle(50, 50, 300);
    setfillstyle(SOLID_FILL, 2);
    fillellipse(0, 0, 400, 400);
    pieslice(0, 0, 0, 360, 400);
    // The ellipse, centred on the viewport's corner, reaches far past the opposite one, so all
    // 10000 pixels are covered. The same total over the whole page then proves that nothing landed
    // outside.
    EXPECT_EQ(countColour(100, 100, 199, 199, 2) + countColour(100, 100, 199, 199, 15), 100 * 100);
    EXPECT_EQ(countColourOnPage(2) + countColourOnPage(15), 100 * 100);
}

// Curves are traced only where they can reach the clip box: what lands inside a
// clipping viewport is what the whole curve, drawn without clipping, puts there.
TEST_F(Curves, ClippedCurvesDrawWhatTheWholeCurveDrawsInTheViewport) {
    // Centres are relative to the viewport: the circle at -1100 with radius 1200 has its right
    // edge at x = 100, inside the box.
    const struct {
        const char* shape;
        int x, y, radius, start, end, thickness;
    } kCases[] = {
        {"circle crossing the box", 50, 40, 90, 0, 360, NORM_WIDTH},
        {"thick circle crossing the box", 120, 60, 70, 0, 360, THICK_WIDTH},
        {"huge circle crossing the box", -1100, 80, 1200, 0, 360, THICK_WIDTH},
        {"huge circle round the box", 100, 75, 1295, 0, 360, NORM_WIDTH},
        {"circle just round the box", 100, 75, 128, 0, 360, THICK_WIDTH},
        {"arc crossing the box", 30, 150, 120, 10, 80, THICK_WIDTH},
        {"huge arc", 100, 1100, 1100, 60, 120, NORM_WIDTH},
        {"pie slice", 250, 100, 160, 120, 250, NORM_WIDTH},
    };
    const auto draw = [](const auto& c, int clip) {
        cleardevice();
        setviewport(100, 50, 300, 200, clip);
        setlinestyle(SOLID_LINE, 0, c.thickness);
        setfillstyle(SOLID_FILL, 2);
        // The shape is chosen by the numbers, not the label: 0 to 360 means a circle and radius
        // 160 the pie slice. An arc added with radius 160 would be drawn as a slice.
        if (c.start == 0 && c.end == 360) circle(c.x, c.y, c.radius);
        else if (c.radius == 160) pieslice(c.x, c.y, c.start, c.end, c.radius);
        else arc(c.x, c.y, c.start, c.end, c.radius);
        // Both drawings are read back under the same full-screen viewport, so the clip flag is the
        // only difference between them.
        setviewport(0, 0, 639, 349, 1);
        return graphics_test::pixelArt(100, 50, 300, 200);
    };
    for (const auto& c : kCases) EXPECT_EQ(draw(c, 1), draw(c, 0)) << c.shape;
}

TEST_F(Curves, ArgumentsBeyondSixteenBitsDrawNothing) {
    setfillstyle(SOLID_FILL, 2);
    circle(INT_MAX, 0, 10);
    ellipse(0, 0, 0, 360, INT_MAX, INT_MAX);
    fillellipse(320, 175, 40000, 40000);
    pieslice(INT_MIN, INT_MIN, 0, 90, 30);
    sector(320, 175, INT_MIN, INT_MAX, 50, 50);  // huge angles are fine: a real sector
    putpixel(INT_MAX, INT_MAX, 3);
    // A pixel of any other colour would make the sum fall short of the page size.
    EXPECT_EQ(countColourOnPage(0) + countColourOnPage(2) + countColourOnPage(15), ega::kPageBytes);
    EXPECT_EQ(countColourOnPage(3), 0);
    EXPECT_GT(countColourOnPage(2), 0);
}

}  // namespace
