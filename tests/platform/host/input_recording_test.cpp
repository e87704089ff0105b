// Recording writes the window's input so that replay meets it at the same polls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/keyboard.h"
#include "platform/host/mouse_driver.h"
#include "platform/host/input_recording.h"
#include "platform/host/replay.h"

namespace {

struct Session {
    std::vector<std::string> lines;
    input_recording::Recorder recorder{[this](const std::string& l) { lines.push_back(l); }};

    void polls(int n) {
        for (int i = 0; i < n; ++i) recorder.polled();
    }
};

TEST(Record, WritesNamesRawCodesCoalescedMovesButtonsAndWaits) {
    Session s;
    s.polls(3);
    s.recorder.key(0x266C);  // arrives in poll 4
    s.polls(1);
    s.recorder.motion(10, 10);
    s.recorder.motion(11, 12);  // same poll: only the last position counts
    s.polls(1);
    s.polls(5);
    s.recorder.motion(20, 21);
    s.recorder.button(0, true);  // the move goes first, at the same poll
    s.polls(1);
    s.recorder.button(2, true);  // middle button: scripts cannot say it
    s.recorder.button(0, false);
    s.polls(1);
    s.recorder.key(0x0C2D);  // '-' has no name
    s.recorder.key(0x1E41);
    s.polls(1);
    s.recorder.wheel(2);
    s.recorder.wheel(-1);
    s.polls(1);
    std::vector<std::string> expected = {
        "wait 3", "key l",    "move 11 12", "wait 5",  "move 20 21",
        "down left", "up left", "key 0x0C2D", "key A", "wheel down 2", "wheel up 1",
    };
    EXPECT_EQ(s.lines, expected);
}

// Replaying the recorded lines gives the program the same input at the same polls.
TEST(Record, ReplayMeetsTheInputAtTheSamePolls) {
    Session s;
    s.polls(2);
    s.recorder.key(0x3B00);
    s.polls(1);
    s.polls(4);
    s.recorder.motion(100, 80);
    s.polls(1);
    s.recorder.key(0x2D00);
    s.polls(1);
    std::string text;
    for (const std::string& l : s.lines) text += l + "\n";

    std::vector<replay::Event> events;
    replay::ParseError error;
    ASSERT_TRUE(replay::parseEvents(text, &events, &error)) << error.message;
    bios::clearKeyboardBuffer();
    mousedrv::Registers reset{};
    mousedrv::int33(reset);
    replay::Player player(events, "rec");
    std::vector<int> keyPolls, movePolls;
    for (int poll = 1; poll <= 10; ++poll) {
        int before = bios::keysWaiting();
        int x = mousedrv::pointerState().x;
        player.onPoll(host::PollSource::Keyboard);
        if (bios::keysWaiting() != before) keyPolls.push_back(poll);
        if (mousedrv::pointerState().x != x) movePolls.push_back(poll);
    }
    EXPECT_EQ(keyPolls, (std::vector<int>{3, 9}));
    EXPECT_EQ(movePolls, (std::vector<int>{8}));
    EXPECT_EQ(bios::bioskey(0), 0x3B00);
    EXPECT_EQ(bios::bioskey(0), 0x2D00);
}

}  // namespace
