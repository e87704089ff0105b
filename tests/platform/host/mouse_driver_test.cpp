// The INT 33h driver model, functions 0 to 8.
#include <gtest/gtest.h>

#include <vector>

#include "platform/host/host.h"
#include "platform/host/mouse_driver.h"

namespace {

std::vector<host::PollSource> polls;
void recordPoll(host::PollSource source) { polls.push_back(source); }

std::vector<std::pair<int, int>> warps;
void recordWarp(int x, int y) { warps.emplace_back(x, y); }

mousedrv::Registers call(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    mousedrv::Registers r{};
    r.ax = ax;
    r.bx = bx;
    r.cx = cx;
    r.dx = dx;
    mousedrv::int33(r);
    return r;
}

class MouseDriver : public ::testing::Test {
protected:
    void SetUp() override {
        call(0);
        polls.clear();
        warps.clear();
        host::setPollHook(recordPoll);
    }
    void TearDown() override {
        host::setPollHook(nullptr);
        mousedrv::setWarpHook(nullptr);
    }
};

TEST_F(MouseDriver, ResetReportsTwoButtonsCentresAndHides) {
    mousedrv::injectMotion(10, 20);
    mousedrv::injectButton(0, true);
    call(1);
    mousedrv::Registers r = call(0);
    EXPECT_EQ(r.ax, 0xFFFF);
    EXPECT_EQ(r.bx, 2);
    mousedrv::PointerState p = mousedrv::pointerState();
    EXPECT_EQ(p.x, 320);
    EXPECT_EQ(p.y, 175);
    EXPECT_FALSE(p.visible);
    EXPECT_EQ(call(3).bx, 0);
    EXPECT_EQ(call(5, 0).bx, 0);  // the press before the reset is forgotten
}

// The wheel extension: notches since the last status read in BH as a signed
// byte (toward the user positive), the buttons still alone in BL.
TEST_F(MouseDriver, StatusReportsWheelNotchesOnceInBh) {
    mousedrv::injectButton(0, true);
    mousedrv::injectWheel(2);
    mousedrv::injectWheel(1);
    EXPECT_EQ(call(3).bx, 0x0301);
    EXPECT_EQ(call(3).bx, 0x0001);  // read once
    mousedrv::injectWheel(-2);
    EXPECT_EQ(call(3).bx, 0xFE01);
    // More than a byte holds comes in the reads that follow.
    mousedrv::injectWheel(200);
    EXPECT_EQ(call(3).bx >> 8, 127);
    EXPECT_EQ(call(3).bx >> 8, 73);
    mousedrv::injectWheel(5);
    call(0);
    EXPECT_EQ(call(3).bx, 0);  // a reset forgets them
}

TEST_F(MouseDriver, HideCounterNests) {
    call(1);
    EXPECT_TRUE(mousedrv::pointerState().visible);
    call(2);
    call(2);
    call(1);
    EXPECT_FALSE(mousedrv::pointerState().visible);
    call(1);
    EXPECT_TRUE(mousedrv::pointerState().visible);
    call(1);  // an extra show does not bank a hide
    call(2);
    EXPECT_FALSE(mousedrv::pointerState().visible);
}

TEST_F(MouseDriver, StatusReportsButtonsAndPosition) {
    mousedrv::injectMotion(100, 200);
    mousedrv::injectButton(1, true);
    mousedrv::Registers r = call(3);
    EXPECT_EQ(r.bx, 2);
    EXPECT_EQ(r.cx, 100);
    EXPECT_EQ(r.dx, 200);
    mousedrv::injectButton(0, true);
    EXPECT_EQ(call(3).bx, 3);
    mousedrv::injectButton(2, true);
    EXPECT_EQ(call(3).bx, 7);
}

TEST_F(MouseDriver, PressAndReleaseCountersClearWhenRead) {
    mousedrv::injectMotion(5, 6);
    mousedrv::injectButton(0, true);
    mousedrv::injectMotion(7, 8);
    mousedrv::injectButton(0, false);
    mousedrv::injectMotion(9, 10);
    mousedrv::injectButton(0, true);
    mousedrv::injectButton(0, true);  // no change: not a press

    mousedrv::Registers press = call(5, 0);
    EXPECT_EQ(press.ax, 1);  // left is down now
    EXPECT_EQ(press.bx, 2);
    EXPECT_EQ(press.cx, 9);
    EXPECT_EQ(press.dx, 10);
    EXPECT_EQ(call(5, 0).bx, 0);

    mousedrv::Registers release = call(6, 0);
    EXPECT_EQ(release.bx, 1);
    EXPECT_EQ(release.cx, 7);
    EXPECT_EQ(release.dx, 8);
    EXPECT_EQ(call(6, 0).bx, 0);

    EXPECT_EQ(call(5, 1).bx, 0);  // the right button has its own counters
    mousedrv::Registers bad = call(5, 7);
    EXPECT_EQ(bad.bx, 0);
}

TEST_F(MouseDriver, RangesClampThePosition) {
    call(7, 0, 100, 50);  // x from 50 to 100, given the wrong way round
    call(8, 0, 10, 20);
    mousedrv::Range r = mousedrv::range();
    EXPECT_EQ(r.xMin, 50);
    EXPECT_EQ(r.xMax, 100);
    mousedrv::PointerState p = mousedrv::pointerState();
    EXPECT_EQ(p.x, 100);  // the centre was outside the new range
    EXPECT_EQ(p.y, 20);
    mousedrv::injectMotion(0, 349);
    EXPECT_EQ(call(3).cx, 50);
    EXPECT_EQ(call(3).dx, 20);
    call(4, 0, 75, 15);
    EXPECT_EQ(call(3).cx, 75);
    EXPECT_EQ(call(3).dx, 15);
    call(4, 0, static_cast<uint16_t>(-5), 600);
    EXPECT_EQ(call(3).cx, 50);
    EXPECT_EQ(call(3).dx, 20);
}

TEST_F(MouseDriver, SetPositionMovesTheRealPointer) {
    mousedrv::setWarpHook(recordWarp);
    call(4, 0, 319, 99);
    call(4, 0, 900, 99);
    ASSERT_EQ(warps.size(), 2u);
    EXPECT_EQ(warps[0], std::make_pair(319, 99));
    EXPECT_EQ(warps[1], std::make_pair(639, 99));
}

TEST_F(MouseDriver, StatusAndCounterReadsAreInputPolls) {
    call(1);
    call(2);
    call(4, 0, 1, 1);
    call(7, 0, 0, 639);
    call(8, 0, 0, 349);
    EXPECT_TRUE(polls.empty());
    call(3);
    call(5, 0);
    call(6, 1);
    ASSERT_EQ(polls.size(), 3u);
    EXPECT_EQ(polls[0], host::PollSource::MouseStatus);
    EXPECT_EQ(polls[1], host::PollSource::MouseCounters);
    EXPECT_EQ(polls[2], host::PollSource::MouseCounters);
}

}  // namespace
