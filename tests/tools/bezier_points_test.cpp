#include "tools/bezier_points.h"

#include <gtest/gtest.h>

namespace {

using tools::BezierPoints;
using tools::Point;

struct StraightCase {
    Point p0, p3, p1, p2;
};

// One row per way the end point can lie from the first, the ties included; the
// distances 91 and 61 show the thirds truncated.
TEST(StraightCurve, ControlPointsSitAThirdInFromEachEnd) {
    const StraightCase cases[] = {
        {{100, 100}, {191, 161}, {130, 120}, {161, 141}},  // right and down
        {{400, 300}, {309, 239}, {339, 259}, {370, 280}},  // left and up
        {{100, 300}, {191, 239}, {130, 280}, {161, 259}},  // right and up
        {{400, 100}, {309, 161}, {339, 141}, {370, 120}},  // left and down
        {{50, 50}, {50, 140}, {50, 80}, {50, 110}},        // straight down
        {{50, 140}, {50, 50}, {50, 80}, {50, 110}},        // straight up: P1 next to the upper end
        {{50, 70}, {140, 70}, {80, 70}, {110, 70}},        // level, to the right
        {{140, 70}, {50, 70}, {80, 70}, {110, 70}},        // level, to the left
        {{10, 10}, {10, 10}, {10, 10}, {10, 10}},          // one point
    };
    for (const StraightCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p0.x << "," << c.p0.y << " to " << c.p3.x << "," << c.p3.y);
        const BezierPoints points = tools::straightCurve(c.p0, c.p3);
        EXPECT_EQ(points[0], c.p0);
        EXPECT_EQ(points[1], c.p1);
        EXPECT_EQ(points[2], c.p2);
        EXPECT_EQ(points[3], c.p3);
    }
}

TEST(HandleAt, TheSquareAroundAPointReachesTwoPixels) {
    const BezierPoints points{Point{100, 100}, Point{200, 100}, Point{300, 100}, Point{400, 100}};
    EXPECT_EQ(tools::handleAt(points, {102, 98}), 0);
    EXPECT_EQ(tools::handleAt(points, {198, 102}), 1);
    EXPECT_EQ(tools::handleAt(points, {103, 100}), -1);
    EXPECT_EQ(tools::handleAt(points, {400, 97}), -1);
}

TEST(HandleAt, OverlappingHandlesGoToTheHigherIndex) {
    const BezierPoints points{Point{100, 100}, Point{102, 100}, Point{104, 100}, Point{106, 100}};
    EXPECT_EQ(tools::handleAt(points, {101, 100}), 1);
    EXPECT_EQ(tools::handleAt(points, {104, 101}), 3);
    EXPECT_EQ(tools::handleAt(points, {98, 100}), 0);
}

}  // namespace
