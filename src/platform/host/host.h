// The host the program runs on: an SDL2 window or nothing (headless), input
// polling, presenting frames, time and the PC speaker.
#pragma once

#include <cstdint>
#include <string>

namespace host {

enum class Backend { Headless, Window };

struct WindowOptions {
    int scale = 2;
    bool squarePixels = false;
};

// Opens the backend. Headless never touches SDL.
bool start(Backend backend, const WindowOptions& options, std::string* error);
void stop();
Backend backend();

// What asked for an input poll. Replay needs to know which polls read the
// mouse status, so a scripted press lasts until the program has seen it.
enum class PollSource { Keyboard, MouseStatus, MouseCounters, Other };

// Called by every input poll: pumps host events (and replay events), presents the
// visual page when it changed and enough time passed.
void poll();
void poll(PollSource source);
// Long drawing work calls this now and then so the window stays alive.
void keepAlive();

// Milliseconds of program time (virtual when headless).
uint64_t nowMs();
void delay(unsigned ms);
void sound(unsigned hz);
void nosound();
// A short beep: a full keyboard buffer, nothing to undo (silent headless).
void beep();

// Window title (names the program and the current file).
void setTitle(const std::string& title);
const std::string& title();
// "Quorva - FILE", or "Quorva" while no file is named; " *" added when the scene
// has unsaved changes ("Quorva - (new scene) *" for one without a name).
std::string titleForFile(const std::string& currentFileName, bool changed = false);
// Hides / shows the window around a shell run from the terminal.
void hideWindow();
void showWindow();

// Set when the user closed the window; the keyboard then delivers Alt-X.
bool closeRequested();

// Called at every input poll before anything else (replay installs one); the
// hook may feed the keyboard and the mouse driver.
using PollHook = void (*)(PollSource source);
void setPollHook(PollHook hook);
// Called with every key, button and pointer change the window delivers (record).
struct InputObserver {
    virtual ~InputObserver() = default;
    virtual void polled() = 0;
    virtual void key(uint16_t code) = 0;
    virtual void motion(int x, int y) = 0;
    virtual void button(int button, bool down) = 0;
    // Notches of the wheel, positive toward the user.
    virtual void wheel(int notches) = 0;
};
void setInputObserver(InputObserver* observer);

}  // namespace host
