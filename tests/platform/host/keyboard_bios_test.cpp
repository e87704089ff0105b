// bioskey, kbhit and getch as Borland C offered them, over the BIOS buffer.
#include <gtest/gtest.h>

#include "platform/host/host.h"
#include "platform/host/keyboard.h"

namespace {

// Shared between the hook and the tests; SetUp resets the first two before each test.
int pollsSeen = 0;
// The poll count starts at 1 in the hook, so -1 matches no poll and no key is pushed.
int pushAtPoll = -1;
uint16_t keyToPush = 0;

// Counts first and compares afterwards, so pushAtPoll = 5 delivers the key during the fifth poll.
void countingHook(host::PollSource source) {
    EXPECT_EQ(source, host::PollSource::Keyboard);
    if (++pollsSeen == pushAtPoll) bios::pushKey(keyToPush);
}

class BiosKeyboard : public ::testing::Test {
protected:
    void SetUp() override {
        bios::clearKeyboardBuffer();
        pollsSeen = 0;
        pushAtPoll = -1;
        host::setPollHook(countingHook);
    }
    // Takes the hook out again, so that later tests in the same process do not run it.
    void TearDown() override {
        host::setPollHook(nullptr);
        bios::clearKeyboardBuffer();
    }
};

// Code 1 peeks and code 0 removes. The eight polls are three peeks, two reads and three kbhit
// calls; pushing a key adds none.
TEST_F(BiosKeyboard, PeekLeavesTheKeyAndReadTakesKeysInOrder) {
    EXPECT_EQ(bios::bioskey(1), 0);
    EXPECT_EQ(bios::kbhit(), 0);
    bios::pushKey(0x266C);
    bios::pushKey(0x3B00);
    EXPECT_EQ(bios::bioskey(1), 0x266C);
    EXPECT_EQ(bios::bioskey(1), 0x266C);
    EXPECT_NE(bios::kbhit(), 0);
    EXPECT_EQ(bios::bioskey(0), 0x266C);
    EXPECT_EQ(bios::bioskey(0), 0x3B00);
    EXPECT_EQ(bios::kbhit(), 0);
    EXPECT_EQ(pollsSeen, 8);  // every check and every read is an input poll
}

// Four polls find the buffer empty and the fifth brings the key, so the wait has to poll in its
// loop or it would never end.
TEST_F(BiosKeyboard, KeyWaitPollsUntilAKeyArrives) {
    pushAtPoll = 5;
    keyToPush = 0x011B;
    EXPECT_EQ(bios::bioskey(0), 0x011B);
    EXPECT_EQ(pollsSeen, 5);
}

// The low byte of 0x4800 is 0, which getch returns as the sign that the scan code 0x48 follows.
// That half-read key must come out before the 'a' waiting behind it.
TEST_F(BiosKeyboard, GetchGivesExtendedKeysInTwoCalls) {
    bios::pushKey(0x4800);  // Up
    bios::pushKey(0x1E61);  // a
    EXPECT_EQ(bios::getch(), 0);
    EXPECT_NE(bios::kbhit(), 0);  // the scan code is still to come
    EXPECT_EQ(bios::getch(), 0x48);
    EXPECT_EQ(bios::getch(), 'a');
    EXPECT_EQ(bios::kbhit(), 0);
}

TEST_F(BiosKeyboard, GetchReturnsTheLowByteOfOrdinaryKeys) {
    bios::pushKey(0x1C0D);
    bios::pushKey(0x2D18);
    EXPECT_EQ(bios::getch(), 0x0D);
    EXPECT_EQ(bios::getch(), 0x18);
}

// The oldest 15 keys, 0x0231 to 0x023F, survive in order; a full buffer refuses new keys and does
// not overwrite old ones.
TEST_F(BiosKeyboard, FullBufferDropsFurtherKeys) {
    for (int i = 0; i < bios::kKeyboardBufferKeys + 3; ++i) bios::pushKey(0x0231 + i);
    EXPECT_EQ(bios::keysWaiting(), 15);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(bios::bioskey(0), 0x0231 + i);
    EXPECT_EQ(bios::bioskey(1), 0);
}

TEST_F(BiosKeyboard, ShiftFlagsComeFromTheBackend) {
    EXPECT_EQ(bios::bioskey(2), 0);
    bios::setShiftFlags(0x0A);  // left Shift + Alt
    EXPECT_EQ(bios::bioskey(2), 0x0A);
    // Puts back the 0 that this test expects at its start.
    bios::setShiftFlags(0);
}

}  // namespace
