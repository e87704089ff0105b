// Scripted input for headless runs: a text file of events, one per line, fed to
// the keyboard and the mouse driver one event per input poll.
//
//   key NAME            one key (names of keys::biosCodeForName, or 0x2D00)
//   type TEXT           the rest of the line, one key per character
//   move X Y            pointer to (X, Y)
//   down left|right     press a button;  up left|right: release it
//   click X Y [right]   move, press, release
//   wmove X Y, wclick X Y [right]
//                       the same at (X, Y) of the window's 640 x 350 picture,
//                       which the zoom view maps to a screen pixel
//   wheel up|down [N]   N notches of the mouse wheel (1 when not given)
//   wait N              N input polls with no new input
//   shot FILE.png       write the visual page now
//   status FILE         write the window title, the status strip's rows as text
//                       and whether the pointer shows ("pointer shown|hidden")
//   # ...               comment; blank lines are ignored
//
// A `#` after the arguments of key, move, down, up, click, wheel and wait starts a
// comment too; type, shot and status take the rest of the line as it stands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/host.h"

namespace replay {

struct Event {
    enum class Kind { Key, Move, Down, Up, Click, Wheel, Wait, Shot, Status };
    Kind kind = Kind::Wait;
    int line = 0;       // line of the events file, from 1
    uint16_t key = 0;   // Key
    int x = 0, y = 0;   // Move, Click
    bool inView = false;  // x, y are a position of the window's picture
    int button = 0;     // Down, Up, Click: 0 left, 1 right
    int count = 0;      // Wait; Wheel: notches, positive toward the user (down)
    std::string path;   // Shot, Status
};

struct ParseError {
    int line = 0;
    std::string message;
};

// Parses a whole events file; `type` becomes one Key event per character.
bool parseEvents(const std::string& text, std::vector<Event>* events, ParseError* error);

// Polls after the last event before the run counts as stuck and ends.
constexpr int kPollsAfterLastEvent = 2000;
// A scripted button change waits for this many mouse status reads before the
// next event, so a click is never pressed and released between two reads of a
// loop that waits for it. A program that never reads the status gets the next
// event after kPollsAfterLastEvent polls anyway.
constexpr int kStatusReadsPerButtonChange = 2;

// Applies the events one per input poll.
class Player {
public:
    enum class Step { Running, Exhausted, ShotFailed };

    Player(std::vector<Event> events, std::string eventsName);

    // One input poll of the program. Exhausted once the events are used up and
    // kPollsAfterLastEvent more polls passed; ShotFailed when a `shot` line
    // could not be written (error() says why, with its line).
    Step onPoll(host::PollSource source);
    const std::string& error() const { return error_; }
    bool eventsUsedUp() const;

private:
    Step advance();
    bool apply(const Event& e);
    void changeButton(int button, bool down);
    void holdForStatusReads();

    std::vector<Event> events_;
    std::string eventsName_;
    size_t next_ = 0;
    int waitLeft_ = -1;       // polls left of the current wait, -1 when none started
    bool clickReleasePending_ = false;
    int clickButton_ = 0;
    bool holding_ = false;
    int statusReadsSeen_ = 0;
    int pollsHeld_ = 0;
    int pollsAfterLast_ = 0;
    std::string error_;
};

// Reads and parses the events file and feeds it to every input poll from now
// on. When the events run out and kPollsAfterLastEvent more polls pass, writes
// `shotPath` (when not empty) and exits with code 3. On a bad file returns false
// with "EVENTS:LINE: message" (or "EVENTS: reason") in `error`.
bool start(const std::string& eventsPath, const std::string& shotPath, std::string* error);
void stop();

}  // namespace replay
