// The events file: every line form, and errors that name their line.
#include <gtest/gtest.h>

#include "platform/host/replay.h"

namespace {

using replay::Event;
using Kind = replay::Event::Kind;

// Failures are recorded without stopping the test, so callers check the size with ASSERT_EQ before
// they index the result.
std::vector<Event> parseOk(const std::string& text) {
    std::vector<Event> events;
    replay::ParseError error;
    EXPECT_TRUE(replay::parseEvents(text, &events, &error))
        << "line " << error.line << ": " << error.message;
    return events;
}

TEST(ReplayParse, EveryLineForm) {
    std::vector<Event> e = parseOk(
        "# a comment\n"
        "\n"
        "key alt-x\n"
        "key 0x4838\n"
        "move 10 20\n"
        "down left\n"
        "up right\n"
        "click 639 349\n"
        "click 0 0 right\n"
        "wait 25\n"
        "shot out dir/a b.png\n"
        "  key L   # trailing comment\n");
    ASSERT_EQ(e.size(), 10u);
    EXPECT_EQ(e[0].kind, Kind::Key);
    // A key code is the scan code in the high byte and the character in the low one. Alt-X has no
    // character, hence 0x2D00, while L below is 0x26 over 0x4C. A key given in hex is taken as it
    // stands.
    EXPECT_EQ(e[0].key, 0x2D00);
    EXPECT_EQ(e[0].line, 3);
    EXPECT_EQ(e[1].key, 0x4838);
    EXPECT_EQ(e[2].kind, Kind::Move);
    EXPECT_EQ(e[2].x, 10);
    EXPECT_EQ(e[2].y, 20);
    EXPECT_EQ(e[3].kind, Kind::Down);
    EXPECT_EQ(e[3].button, 0);
    EXPECT_EQ(e[4].kind, Kind::Up);
    EXPECT_EQ(e[4].button, 1);
    EXPECT_EQ(e[5].kind, Kind::Click);
    EXPECT_EQ(e[5].x, 639);
    EXPECT_EQ(e[5].y, 349);
    EXPECT_EQ(e[5].button, 0);
    EXPECT_EQ(e[6].button, 1);
    EXPECT_EQ(e[7].kind, Kind::Wait);
    EXPECT_EQ(e[7].count, 25);
    EXPECT_EQ(e[8].kind, Kind::Shot);
    // The path runs on to the end of the line, so blanks inside it need no quotes.
    EXPECT_EQ(e[8].path, "out dir/a b.png");
    EXPECT_EQ(e[9].key, 0x264C);
    EXPECT_EQ(e[9].line, 12);
}

TEST(ReplayParse, TypeGivesOneKeyPerCharacterWithItsScanCode) {
    std::vector<Event> e = parseOk("type a B#1 ?\r\n");
    // Shifted characters carry the scan code of the key they sit on: '#' (0x23) is on the 3 key,
    // 0x04, and '?' (0x3F) on the slash key, 0x35. Seven codes for seven characters also shows
    // that the carriage return is not typed.
    const uint16_t expected[] = {0x1E61, 0x3920, 0x3042, 0x0423, 0x0231, 0x3920, 0x353F};
    ASSERT_EQ(e.size(), std::size(expected));
    for (size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(e[i].kind, Kind::Key);
        EXPECT_EQ(e[i].key, expected[i]) << i;
        EXPECT_EQ(e[i].line, 1);
    }
    // Only the one blank after "type" separates; further blanks are typed.
    EXPECT_EQ(parseOk("type  x").size(), 2u);
}

TEST(ReplayParse, WheelNotchesPositiveTowardTheUser) {
    // Down is toward the user, the direction the driver counts as positive, so up 3 becomes -3.
    // Without a number the count is 1, and 100 is the largest accepted.
    std::vector<Event> e = parseOk("wheel down\nwheel up 3 # three notches\nwheel down 100\n");
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].kind, Kind::Wheel);
    EXPECT_EQ(e[0].count, 1);
    EXPECT_EQ(e[1].count, -3);
    EXPECT_EQ(e[2].count, 100);
}

TEST(ReplayParse, WindowsLineEndsAndNoFinalNewline) {
    // A carriage return kept in the argument would make the name "f1\r" unknown and "0\r" no
    // count. The last line has no line end and must still give its event; wait 0 is valid and is
    // kept as an event.
    std::vector<Event> e = parseOk("key f1\r\nwait 0\r\nkey esc");
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[2].key, 0x011B);
}

TEST(ReplayParse, ErrorsNameTheLine) {
    struct Bad {
        const char* line;
        const char* message;
    };
    // Messages are compared whole, so a change of wording in the parser has to be made here too.
    // Positions count from 0, which makes 639 and 349 the last valid ones; -1 is refused earlier,
    // as not being a position at all.
    static const Bad kBad[] = {
        {"jump 1 2", "unknown event 'jump'"},
        {"key", "expected key NAME"},
        {"key alt-enter", "unknown key 'alt-enter'"},
        {"key a b", "unexpected 'b' after key NAME"},
        {"move 10", "expected move X Y"},
        {"move x 10", "'x' is not a position"},
        {"move -1 10", "'-1' is not a position"},
        {"move 640 10", "(640, 10) is outside the 640 x 350 screen"},
        {"move 0 350", "(0, 350) is outside the 640 x 350 screen"},
        {"down middle", "expected left or right, not 'middle'"},
        {"up", "expected up left|right"},
        {"click 1 2 left", "expected right, not 'left'"},
        {"click 1 2 right 3", "unexpected '3' after click X Y [right]"},
        {"wait", "expected wait N"},
        {"wait -3", "'-3' is not a count"},
        {"wait 1e3", "'1e3' is not a count"},
        {"type", "expected type TEXT"},
        {"type caf\xe9", "cannot type the character 0xE9"},
        {"shot", "expected shot FILE.png"},
        {"wheel", "expected wheel up|down [N]"},
        {"wheel left", "expected up or down, not 'left'"},
        {"wheel up 0", "'0' is not a count of 1 to 100 notches"},
        {"wheel down 101", "'101' is not a count of 1 to 100 notches"},
        {"wheel up 2 3", "unexpected '3' after wheel up|down [N]"},
        // Quoted text from the file cannot drive the terminal the message goes to.
        {"key \x1b]0;x\x07", "unknown key '\\x1b]0;x\\x07'"},
        {"jump\\\x01", "unknown event 'jump\\\\\\x01'"},
    };
    for (const Bad& bad : kBad) {
        std::vector<Event> events;
        replay::ParseError error;
        std::string text = std::string("# header\nkey a\n") + bad.line + "\nkey b\n";
        EXPECT_FALSE(replay::parseEvents(text, &events, &error)) << bad.line;
        EXPECT_EQ(error.line, 3) << bad.line;
        EXPECT_EQ(error.message, bad.message) << bad.line;
    }
}

}  // namespace
