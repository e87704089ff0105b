// The Bezier curve, to the pixel: the same lines drawn one by one must give the
// same screen.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"
#include "render/bezier.h"

namespace {

// Draws each curve and compares the whole page with the same segments drawn as single lines. The
// expected end points are worked out by hand, so both the curve formula and the cutting off of
// fractions are checked. The basis functions behind the curve are tested on their own at the end.
struct Segment {
    int x0, y0, x1, y1;
};

struct BezierCase {
    const char* name;
    int segments;
    // Four points as x, y pairs; the curve starts at the first and ends at the last.
    float points[8];
    std::vector<Segment> expected;
};

// TwoSegments has its joint at t = 1/2: x = 0.375 * 100 + 0.125 * 100 = 50 and y = 2 * 0.375 * 100
// = 75.
const std::vector<BezierCase> kCases = {
    {"OneSegmentIsAStraightLine", 1, {10, 20, 300, 5, 0, 200, 400, 300}, {{10, 20, 400, 300}}},
    {"TwoSegments", 2, {0, 0, 0, 100, 100, 100, 100, 0}, {{0, 0, 50, 75}, {50, 75, 100, 0}}},
    // 25.93, 66.67 and 74.07 are truncated, not rounded.
    {"ThreeSegmentsTruncate", 3, {0, 0, 0, 100, 100, 100, 100, 0},
     {{0, 0, 25, 66}, {25, 66, 74, 66}, {74, 66, 100, 0}}},
    {"EqualPointsGiveOnePixelPerSegment", 3, {60, 70, 60, 70, 60, 70, 60, 70},
     {{60, 70, 60, 70}, {60, 70, 60, 70}, {60, 70, 60, 70}}},
    {"CoordinatesAreTruncatedOnEntry", 1, {10.9f, 20.7f, 0, 0, 0, 0, 30.99f, 40.5f},
     {{10, 20, 30, 40}}},
    {"NoSegmentsDrawNothing", 0, {0, 0, 0, 100, 100, 100, 100, 0}, {}},
};

class BezierTest : public ::testing::TestWithParam<BezierCase> {
protected:
    void SetUp() override {
        int driver = bgi::EGA, mode = bgi::EGAHI;
        bgi::initgraph(&driver, &mode, "");
    }
    std::vector<uint8_t> screen() const {
        const uint8_t* page = ega::constPagePixels(0);
        return std::vector<uint8_t>(page, page + ega::kPageBytes);
    }
};

TEST_P(BezierTest, SegmentsEndOnTheCurve) {
    const BezierCase& c = GetParam();
    const float* p = c.points;
    // Three equal one-pixel segments leave their pixel lit under XOR, while two or four would
    // clear it.
    bgi::setwritemode(bgi::XOR_PUT);  // a repeated or extra segment would show
    render::drawBezier(static_cast<int16_t>(c.segments), p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
    const std::vector<uint8_t> drawn = screen();
    bgi::cleardevice();
    for (const Segment& s : c.expected) bgi::line(s.x0, s.y0, s.x1, s.y1);
    EXPECT_TRUE(drawn == screen());
}

INSTANTIATE_TEST_SUITE_P(Curves, BezierTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BezierBasis, BinomialsAndBernstein) {
    EXPECT_EQ(render::factorial(0), 1);
    EXPECT_EQ(render::factorial(7), 5040);
    EXPECT_EQ(render::binomial(3, 1), 3);
    EXPECT_EQ(render::binomial(3, 3), 1);
    // 3 * 0.5 * 0.25 = 0.375.
    EXPECT_FLOAT_EQ(render::bernstein(1, 3, 0.5f), 0.375f);
    EXPECT_FLOAT_EQ(render::bernstein(0, 3, 1.0f), 0.0f);
}

}  // namespace
