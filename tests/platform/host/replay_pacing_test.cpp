// One event per input poll; scripted clicks last until the program has read
// them; a run that outlives its events ends with code 3 and its screenshot.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "platform/bgi/ega_adapter.h"
#include "platform/host/host.h"
#include "platform/host/keyboard.h"
#include "platform/host/mouse_driver.h"
#include "platform/host/replay.h"
#include "support/temp_folder.h"

namespace {

using host::PollSource;
using testing_support::TempFolder;
using Step = replay::Player::Step;

// A parse failure is recorded with its message but does not end the test, which then goes on with
// whatever was parsed.
std::vector<replay::Event> events(const std::string& text) {
    std::vector<replay::Event> parsed;
    replay::ParseError error;
    EXPECT_TRUE(replay::parseEvents(text, &parsed, &error)) << error.message;
    return parsed;
}

// Reads just the first 24 bytes: the 8-byte signature, the length and type of the header chunk,
// then the width at byte 16 and the height at byte 20. A missing or shorter file fails the read
// and gives false, so the same check also serves to show that a shot has not been written yet.
bool isPng640x350(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    if (!in) return false;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(head, kSignature, 8) != 0) return false;
    // PNG numbers are stored high byte first. 640 is 00 00 02 80, which gives 2 * 256 + 128.
    auto be32 = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    return be32(16) == 640 && be32(20) == 350;
}

class ReplayPacing : public ::testing::Test {
protected:
    // The key buffer and the mouse driver are global, so keys or a pressed button left by an
    // earlier test would spoil the counts here.
    void SetUp() override {
        bios::clearKeyboardBuffer();
        mousedrv::Registers r{};
        mousedrv::int33(r);  // reset
    }
    // The hook goes first: feed works on the player in the global pointer, and a later test that
    // polls must not advance that old script.
    void TearDown() override {
        host::setPollHook(nullptr);
        bios::clearKeyboardBuffer();
    }
};

TEST_F(ReplayPacing, OneEventPerPollAndWaitsCountPolls) {
    replay::Player player(events("key a\nkey b\nwait 3\nmove 5 6\nkey c\n"), "E");
    // Polls 1 and 2 deliver a and b, polls 3 to 5 are spent by wait 3, poll 6 makes the move and
    // poll 7 delivers c. That is why x is not yet 5 at i == 4 but is at i == 5.
    const int keysAfterPoll[] = {1, 2, 2, 2, 2, 2, 3};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(player.onPoll(PollSource::Keyboard), Step::Running);
        EXPECT_EQ(bios::keysWaiting(), keysAfterPoll[i]) << "poll " << i + 1;
        if (i == 5) {
            EXPECT_EQ(mousedrv::pointerState().x, 5);
        }
        if (i == 4) {
            EXPECT_NE(mousedrv::pointerState().x, 5);
        }
    }
    EXPECT_TRUE(player.eventsUsedUp());
}

TEST_F(ReplayPacing, RunsOutExactlyAfterTheGracePolls) {
    replay::Player player(events("key a\n"), "E");
    EXPECT_EQ(player.onPoll(PollSource::Keyboard), Step::Running);
    // The poll above delivered the last event. Starting at 1 leaves one grace poll for the final
    // check, so Exhausted is due on poll number kPollsAfterLastEvent after the event, not one
    // later.
    for (int i = 1; i < replay::kPollsAfterLastEvent; ++i)
        ASSERT_EQ(player.onPoll(PollSource::Keyboard), Step::Running) << i;
    EXPECT_EQ(player.onPoll(PollSource::Keyboard), Step::Exhausted);
}

// The main loop's wait: clear the counters, wait until a key is waiting or a
// button is down, read the status again, and report a left click as Enter.
std::unique_ptr<replay::Player> playing;
// The hook is handed the source alone, so the player has to be reached through the file-level
// pointer. ASSERT_EQ needs a void function and returns from this one only, not from the test.
void feed(PollSource source) { ASSERT_EQ(playing->onPoll(source), Step::Running); }

// Function 3 goes through the driver and so counts as a MouseStatus poll: with feed installed,
// reading the status can itself deliver the next event.
uint16_t status(int* x = nullptr) {
    mousedrv::Registers r{};
    r.ax = 3;
    mousedrv::int33(r);
    if (x) *x = r.cx;
    return r.bx;
}

int waitKeyOrClickLike(int* x) {
    // Pairs of function and button: 5 reads presses and 6 reads releases, for left (0) and right
    // (1). These four reads are polls too and use up script events.
    const uint16_t kClearCounts[][2] = {{5, 0}, {5, 1}, {6, 0}, {6, 1}};
    for (const auto& fb : kClearCounts) {
        mousedrv::Registers r{};
        r.ax = fb[0];
        r.bx = fb[1];
        mousedrv::int33(r);
    }
    while (!bios::kbhit() && status() == 0) {
    }
    // This is the second read of the same press; the loop above made the first. A click released
    // after a single read would show 0 here, and the code would fall through to bioskey with no
    // key waiting.
    uint16_t buttons = status(x);
    if (buttons == 1) return 0x1C0D;
    if (buttons == 2) return 0x011B;
    if (buttons != 0) return buttons;
    return bios::bioskey(0);
}

// Its reads are also the polls that bring the release, so it ends once the script has let the
// button go.
void waitRelease() {
    while (status() != 0) {
    }
}

// A key is followed at once by the next event, so a script waits a few polls
// before clicking after a key (as a user waits for the screen).
TEST_F(ReplayPacing, ClicksSurviveLoopsThatReadTheStatusTwice) {
    // The four counter reads take 4 of the 10 waited polls, so the first press arrives in the
    // waiting loop and not while the counters are being cleared.
    playing = std::make_unique<replay::Player>(
        events("wait 10\nclick 100 50\nclick 200 60 right\nkey f1\nwait 10\nclick 300 70\n"),
        "E");
    host::setPollHook(feed);
    int x = -1;
    EXPECT_EQ(waitKeyOrClickLike(&x), 0x1C0D);
    EXPECT_EQ(x, 100);
    waitRelease();
    EXPECT_EQ(waitKeyOrClickLike(&x), 0x011B);
    EXPECT_EQ(x, 200);
    waitRelease();
    // F1 has no character, so its code is scan code 0x3B over a zero byte. The status read before
    // bioskey is a poll as well; the second wait 10 keeps the next click from arriving there and
    // being reported ahead of the key.
    EXPECT_EQ(waitKeyOrClickLike(&x), 0x3B00);
    EXPECT_EQ(waitKeyOrClickLike(&x), 0x1C0D);
    EXPECT_EQ(x, 300);
    waitRelease();
    EXPECT_TRUE(playing->eventsUsedUp());
}

TEST_F(ReplayPacing, PressHeldUntilTwoStatusReadsThenReleased) {
    replay::Player player(events("click 10 10\nkey a\n"), "E");
    player.onPoll(PollSource::Keyboard);  // press
    // Keyboard polls do not count as reads of the button, so 50 of them neither release it nor let
    // key a through.
    for (int i = 0; i < 50; ++i) player.onPoll(PollSource::Keyboard);
    EXPECT_EQ(mousedrv::buttonState(), 1);
    EXPECT_EQ(bios::keysWaiting(), 0);
    player.onPoll(PollSource::MouseStatus);
    player.onPoll(PollSource::MouseStatus);
    EXPECT_EQ(mousedrv::buttonState(), 1);  // both reads saw it down
    player.onPoll(PollSource::Keyboard);    // release
    EXPECT_EQ(mousedrv::buttonState(), 0);
    // The release is held in the same way: key a comes on the poll after two status reads have
    // seen the button up.
    player.onPoll(PollSource::MouseStatus);
    player.onPoll(PollSource::MouseStatus);
    EXPECT_EQ(bios::keysWaiting(), 0);
    player.onPoll(PollSource::Keyboard);
    EXPECT_EQ(bios::keysWaiting(), 1);
}

TEST_F(ReplayPacing, UnreadPressIsReleasedAfterTheGracePolls) {
    replay::Player player(events("down left\nkey a\n"), "E");
    player.onPoll(PollSource::Keyboard);
    // Nothing reads the mouse here, so the press holds back key a. The hold lasts
    // kPollsAfterLastEvent polls and the next poll delivers the key; a script for a program that
    // ignores the mouse therefore does not hang.
    for (int i = 0; i < replay::kPollsAfterLastEvent; ++i) player.onPoll(PollSource::Keyboard);
    EXPECT_EQ(bios::keysWaiting(), 0);
    player.onPoll(PollSource::Keyboard);
    EXPECT_EQ(bios::keysWaiting(), 1);
    EXPECT_EQ(mousedrv::buttonState(), 1);  // "down" alone leaves the button down
}

TEST_F(ReplayPacing, ShotWritesTheVisualPageWhenItsTurnComes) {
    TempFolder folder;
    const std::string& dir = folder.path();
    replay::Player player(events("key a\nshot " + dir + "/now.png\n"), "E");
    player.onPoll(PollSource::Keyboard);
    EXPECT_FALSE(isPng640x350(dir + "/now.png"));
    // The file is written within onPoll, so it can be checked as soon as the call returns.
    EXPECT_EQ(player.onPoll(PollSource::Keyboard), Step::Running);
    EXPECT_TRUE(isPng640x350(dir + "/now.png"));
}

TEST_F(ReplayPacing, ShotThatCannotBeWrittenNamesItsLine) {
    TempFolder folder;
    const std::string& dir = folder.path();
    replay::Player player(events("\nshot " + dir + "/missing/x.png\n"), "s.events");
    EXPECT_EQ(player.onPoll(PollSource::Keyboard), Step::ShotFailed);
    // rfind with position 0 matches only at the start, so further text, such as a reason, may
    // follow the path.
    EXPECT_EQ(player.error().rfind("s.events:2: cannot write " + dir + "/missing/x.png", 0), 0u)
        << player.error();
}

TEST_F(ReplayPacing, StartReportsBadFilesWithTheirLine) {
    TempFolder folder;
    const std::string& dir = folder.path();
    std::string path = dir + "/bad.events";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // start reads it.
    std::ofstream(path) << "key a\n\nmove 1\n";
    std::string error;
    EXPECT_FALSE(replay::start(path, "", &error));
    EXPECT_EQ(error, path + ":3: expected move X Y");
    EXPECT_FALSE(replay::start(dir + "/none.events", "", &error));
    EXPECT_EQ(error.rfind(dir + "/none.events: ", 0), 0u) << error;
}

// Has no end of its own: the process has to exit from inside host::poll, which is what the two
// exit tests look for.
void pollForever() {
    for (;;) host::poll(PollSource::Keyboard);
}

TEST_F(ReplayPacing, RunThatOutlivesItsEventsWritesTheShotAndExits3) {
    TempFolder folder;
    const std::string& dir = folder.path();
    std::string path = dir + "/short.events";
    std::ofstream(path) << "key a\nwait 5\n";
    std::string error;
    // The block runs in a child process, so the replay it starts does not touch this one, while
    // the screenshot it leaves on disk can be checked afterwards. Exit code 9 tells a failed start
    // from the expected 3.
    EXPECT_EXIT(
        {
            if (!replay::start(path, dir + "/final.png", &error)) std::exit(9);
            pollForever();
        },
        ::testing::ExitedWithCode(3), "events ran out");
    EXPECT_TRUE(isPng640x350(dir + "/final.png"));
}

TEST_F(ReplayPacing, FailedShotLineExits1WithItsMessage) {
    TempFolder folder;
    const std::string& dir = folder.path();
    std::string path = dir + "/shot.events";
    std::ofstream(path) << "shot " << dir << "/no/such/dir.png\n";
    // Code 1 sets a failed shot apart from a script that merely ran out, which ends with 3.
    EXPECT_EXIT(
        {
            std::string error;
            if (!replay::start(path, "", &error)) std::exit(9);
            pollForever();
        },
        ::testing::ExitedWithCode(1), "shot.events:1: cannot write");
}

}  // namespace
