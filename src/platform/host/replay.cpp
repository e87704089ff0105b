/*
 * Plays a script of keyboard and mouse events into the emulated devices. start() parses the whole
 * text into a list of events and installs a poll hook; from then on the program's own polling
 * drives the replay, with at most one event applied per poll. After a button or wheel change the
 * Player holds the next event back until the program has had a chance to read the mouse status. A
 * file that cannot be written, or a program still polling after the last event, ends the process
 * from inside the hook.
 */
#include "platform/host/replay.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/bgi/ega_adapter.h"
#include "platform/host/key_table.h"
#include "platform/host/keyboard.h"
#include "platform/host/mouse_driver.h"
#include "platform/host/status_strip.h"
#include "platform/dos/safe_write.h"
#include "platform/dos/printable_text.h"
#include "platform/host/zoom_view.h"

namespace replay {

namespace {

// ---- parsing ----

struct LineParser {
    int line;
    ParseError* error;

    // Always returns false, so a parser can record the error and give up in one return statement.
    bool fail(const std::string& message) {
        error->line = line;
        // The message quotes the offending text, which may hold any byte.
        error->message = printable::escaped(message);
        return false;
    }
};

// Splits at white space and stops at a word that begins with '#', so a comment may follow the
// arguments; a '#' inside a word belongs to that word.
std::vector<std::string> argumentsOf(const std::string& rest) {
    std::vector<std::string> args;
    std::istringstream in(rest);
    std::string word;
    while (in >> word) {
        if (word[0] == '#') break;
        args.push_back(word);
    }
    return args;
}

// Nine digits make at most 999999999, which fits an int, so atoi cannot overflow. A sign is not a
// digit, so negative numbers are refused.
bool parseCount(const std::string& text, int* value) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    *value = std::atoi(text.c_str());
    return true;
}

bool parseButton(const std::string& text, int* button) {
    if (text == "left") *button = 0;
    else if (text == "right") *button = 1;
    else return false;
    return true;
}

bool parsePosition(LineParser& p, const std::string& xs, const std::string& ys, Event* e) {
    if (!parseCount(xs, &e->x)) return p.fail("'" + xs + "' is not a position");
    if (!parseCount(ys, &e->y)) return p.fail("'" + ys + "' is not a position");
    // Only the upper edges need a test, because parseCount() lets no negative number through.
    if (e->x >= ega::kWidth || e->y >= ega::kHeight)
        return p.fail("(" + xs + ", " + ys + ") is outside the 640 x 350 screen");
    return true;
}

bool expectArguments(LineParser& p, const std::vector<std::string>& args, size_t lo, size_t hi,
                     const std::string& usage) {
    if (args.size() < lo) return p.fail("expected " + usage);
    // args[hi] is the first argument too many; it exists because the size is above hi.
    if (args.size() > hi) return p.fail("unexpected '" + args[hi] + "' after " + usage);
    return true;
}

// Turns each character into a key event of its own, all with the same line number, so the text
// reaches the keyboard buffer one key per poll. Spaces and '#' are typed like other characters.
bool parseTyped(LineParser& p, const std::string& text, std::vector<Event>* events) {
    if (text.empty()) return p.fail("expected type TEXT");
    for (char c : text) {
        auto code = keys::biosCodeForCharacter(c);
        if (!code) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(c));
            return p.fail(std::string("cannot type the character ") + hex);
        }
        Event e;
        e.kind = Event::Kind::Key;
        e.line = p.line;
        e.key = *code;
        events->push_back(e);
    }
    return true;
}

bool parseLine(LineParser& p, const std::string& command, const std::string& rest,
               std::vector<Event>* events) {
    Event e;
    e.line = p.line;
    // The commands that take free text or a path come before the splitting into words, so their
    // argument keeps its spaces and any '#'.
    if (command == "type") return parseTyped(p, rest, events);
    if (command == "shot" || command == "status") {
        if (rest.empty()) return p.fail(command == "shot" ? "expected shot FILE.png" : "expected status FILE");
        e.kind = command == "shot" ? Event::Kind::Shot : Event::Kind::Status;
        e.path = rest;
        events->push_back(e);
        return true;
    }
    std::vector<std::string> args = argumentsOf(rest);
    if (command == "key") {
        if (!expectArguments(p, args, 1, 1, "key NAME")) return false;
        auto code = keys::biosCodeForName(args[0]);
        if (!code) return p.fail("unknown key '" + args[0] + "'");
        e.kind = Event::Kind::Key;
        e.key = *code;
    } else if (command == "move" || command == "wmove") {
        if (!expectArguments(p, args, 2, 2, command + " X Y")) return false;
        e.kind = Event::Kind::Move;
        e.inView = command == "wmove";
        if (!parsePosition(p, args[0], args[1], &e)) return false;
    } else if (command == "down" || command == "up") {
        if (!expectArguments(p, args, 1, 1, command + " left|right")) return false;
        e.kind = command == "down" ? Event::Kind::Down : Event::Kind::Up;
        if (!parseButton(args[0], &e.button))
            return p.fail("expected left or right, not '" + args[0] + "'");
    } else if (command == "click" || command == "wclick") {
        if (!expectArguments(p, args, 2, 3, command + " X Y [right]")) return false;
        e.kind = Event::Kind::Click;
        e.inView = command == "wclick";
        if (!parsePosition(p, args[0], args[1], &e)) return false;
        if (args.size() == 3) {
            if (args[2] != "right") return p.fail("expected right, not '" + args[2] + "'");
            e.button = 1;
        }
    } else if (command == "wheel") {
        if (!expectArguments(p, args, 1, 2, "wheel up|down [N]")) return false;
        if (args[0] != "up" && args[0] != "down") return p.fail("expected up or down, not '" + args[0] + "'");
        e.kind = Event::Kind::Wheel;
        e.count = 1;
        // parseCount() has to run first, since the tests after it look at the number it stored.
        if (args.size() == 2 && (!parseCount(args[1], &e.count) || e.count == 0 || e.count > 100))
            return p.fail("'" + args[1] + "' is not a count of 1 to 100 notches");
        // Scrolling up is negative in injectWheel(), so "wheel up 3" becomes -3.
        if (args[0] == "up") e.count = -e.count;
    } else if (command == "wait") {
        if (!expectArguments(p, args, 1, 1, "wait N")) return false;
        e.kind = Event::Kind::Wait;
        if (!parseCount(args[0], &e.count)) return p.fail("'" + args[0] + "' is not a count");
    } else {
        return p.fail("unknown event '" + command + "'");
    }
    events->push_back(e);
    return true;
}

}  // namespace

// Stops at the first bad line. Blank lines and comments produce no event but still count, so the
// number in an error is the line in the file.
bool parseEvents(const std::string& text, std::vector<Event>* events, ParseError* error) {
    events->clear();
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        size_t end = line.find_first_of(" \t", start);
        // When no blank follows, end is npos and substr() takes the rest of the line. For "  key
        // esc", start is 2 and end is 5, which gives "key" and then "esc".
        std::string command = line.substr(start, end == std::string::npos ? end : end - start);
        // One separator after the command; the rest is the argument text as written.
        std::string rest = end == std::string::npos ? "" : line.substr(end + 1);
        LineParser p{number, error};
        if (!parseLine(p, command, rest, events)) return false;
    }
    return true;
}

// ---- playing ----

Player::Player(std::vector<Event> events, std::string eventsName)
    : events_(std::move(events)), eventsName_(std::move(eventsName)) {}

// A click whose release is still to come, or a wait in progress (waitLeft_ of 0 or more), means
// the replay is not done even if no event is left in the list.
bool Player::eventsUsedUp() const {
    return next_ >= events_.size() && !clickReleasePending_ && waitLeft_ < 0;
}

void Player::changeButton(int button, bool down) {
    mousedrv::injectButton(button, down);
    holdForStatusReads();
}

// The next event waits until the program read the mouse status, so it sees
// this change before what follows.
void Player::holdForStatusReads() {
    holding_ = true;
    statusReadsSeen_ = 0;
    pollsHeld_ = 0;
}

namespace {

// The pointer to the event's position; a position in the window's picture
// goes through the zoom view as the window's own pointer does.
void moveTo(const Event& e) {
    int x = e.x, y = e.y;
    if (e.inView) display::pictureToScreen(e.x, e.y, &x, &y);
    mousedrv::injectMotion(x, y);
    // Passes on the position after the driver clamped it, which may differ from the one in the
    // event.
    if (e.inView) display::followPointer(mousedrv::pointerState().x, mousedrv::pointerState().y);
}

}  // namespace

// Returns false only when a shot or status file could not be written, with the reason in error_.
bool Player::apply(const Event& e) {
    switch (e.kind) {
        case Event::Kind::Key:
            // A key that finds the buffer full is dropped with a beep, and the replay goes on.
            bios::pushKey(e.key);
            break;
        case Event::Kind::Move:
            moveTo(e);
            break;
        case Event::Kind::Down:
        case Event::Kind::Up:
            changeButton(e.button, e.kind == Event::Kind::Down);
            break;
        case Event::Kind::Click:
            moveTo(e);
            changeButton(e.button, true);
            // Only the press happens now. The release waits for a later advance(), so the program
            // can see the button down in between.
            clickReleasePending_ = true;
            clickButton_ = e.button;
            break;
        case Event::Kind::Wheel:
            mousedrv::injectWheel(e.count);
            holdForStatusReads();
            break;
        case Event::Kind::Shot: {
            std::string why;
            if (!ega::writePagePng(ega::visualPage(), e.path, &why)) {
                error_ = eventsName_ + ":" + std::to_string(e.line) + ": cannot write " + printable::escaped(e.path) +
                         ": " + why;
                return false;
            }
            break;
        }
        case Event::Kind::Status: {
            display::strip::refresh();
            safe_write::WriteFailure failure;
            const std::string pointer = mousedrv::pointerState().visible ? "pointer shown\n" : "pointer hidden\n";
            // The file holds the window title, the status strip's text and a line saying whether
            // the pointer is visible.
            if (!safe_write::writeWholeFile(e.path, host::title() + "\n" + display::strip::text() + pointer, &failure)) {
                error_ = eventsName_ + ":" + std::to_string(e.line) + ": cannot write " + printable::escaped(e.path) +
                         ": " + failure.reason;
                return false;
            }
            break;
        }
        case Event::Kind::Wait:
            break;
    }
    return true;
}

// Does one step: an outstanding click release comes first, then a wait, then the next event.
Player::Step Player::advance() {
    if (clickReleasePending_) {
        clickReleasePending_ = false;
        changeButton(clickButton_, false);
        return Step::Running;
    }
    while (next_ < events_.size()) {
        const Event& e = events_[next_];
        if (e.kind == Event::Kind::Wait) {
            // Below 0 means the wait has not begun. "wait 2" uses up two calls, going from 2 to 1
            // to 0; the third call ends it and goes on to the next event at once. "wait 0" costs
            // no call.
            if (waitLeft_ < 0) waitLeft_ = e.count;
            if (waitLeft_ > 0) {
                --waitLeft_;
                return Step::Running;
            }
            waitLeft_ = -1;
            ++next_;
            continue;
        }
        // Moves on before applying, so an event is never tried twice, even if it fails.
        ++next_;
        return apply(e) ? Step::Running : Step::ShotFailed;
    }
    // With nothing left, the program gets a limited number of further polls to finish by itself
    // before the replay counts as exhausted.
    return ++pollsAfterLast_ >= kPollsAfterLastEvent ? Step::Exhausted : Step::Running;
}

Player::Step Player::onPoll(host::PollSource source) {
    if (holding_) {
        ++pollsHeld_;
        // The limit on polls frees the replay when the program does not read the mouse status, for
        // example while it waits for a key; without it such a wait would never receive its key.
        if (statusReadsSeen_ >= kStatusReadsPerButtonChange || pollsHeld_ > kPollsAfterLastEvent)
            holding_ = false;
    }
    if (!holding_) {
        Step step = advance();
        if (step != Step::Running) return step;
    }
    // This poll's status read happens after the event it may just have applied.
    if (holding_ && source == host::PollSource::MouseStatus) ++statusReadsSeen_;
    return Step::Running;
}

// ---- the running replay ----

namespace {

struct Run {
    std::unique_ptr<Player> player;
    std::string eventsPath;
    std::string shotPath;
};

Run run;

// Exit status 3 means the events ran out and 1 that a file could not be written. The picture taken
// here shows the screen on which the program was still waiting.
[[noreturn]] void finish() {
    std::fprintf(stderr, "quorva: %s: the events ran out and the program went on waiting\n",
                 run.eventsPath.c_str());
    if (!run.shotPath.empty()) {
        std::string why;
        if (!ega::writePagePng(ega::visualPage(), run.shotPath, &why)) {
            std::fprintf(stderr, "quorva: cannot write %s: %s\n", run.shotPath.c_str(), why.c_str());
            std::exit(1);
        }
    }
    std::exit(3);
}

void onPoll(host::PollSource source) {
    if (!run.player) return;
    switch (run.player->onPoll(source)) {
        case Player::Step::Running:
            return;
        case Player::Step::Exhausted:
            // Needs no break, since finish() does not return.
            finish();
        case Player::Step::ShotFailed:
            std::fprintf(stderr, "quorva: %s\n", run.player->error().c_str());
            std::exit(1);
    }
}

}  // namespace

bool start(const std::string& eventsPath, const std::string& shotPath, std::string* error) {
    // Opened as binary, so the text arrives byte for byte; parseEvents() removes the carriage
    // return at the end of a line itself.
    std::ifstream in(eventsPath, std::ios::binary);
    if (!in) {
        *error = eventsPath + ": " + std::strerror(errno);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<Event> events;
    ParseError parseError;
    // The script is parsed to its end before the hook is set, so an error anywhere in it means
    // that no event is played.
    if (!parseEvents(text.str(), &events, &parseError)) {
        *error = eventsPath + ":" + std::to_string(parseError.line) + ": " + parseError.message;
        return false;
    }
    run.player = std::make_unique<Player>(std::move(events), eventsPath);
    run.eventsPath = eventsPath;
    run.shotPath = shotPath;
    host::setPollHook(onPoll);
    return true;
}

void stop() {
    // The hook goes first, so no poll reaches a player that is being destroyed.
    host::setPollHook(nullptr);
    run.player.reset();
}

}  // namespace replay
