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

// Called by every input poll: pumps host events (and replay events), presents the
// visual page when it changed and enough time passed.
void poll();
// Long drawing work calls this now and then so the window stays alive.
void keepAlive();

// Milliseconds of program time (virtual when headless).
uint64_t nowMs();
void delay(unsigned ms);
void sound(unsigned hz);
void nosound();

// Window title (names the program and the current file).
void setTitle(const std::string& title);
// Hides / shows the window around a shell run from the terminal.
void hideWindow();
void showWindow();

// Set when the user closed the window; the keyboard then delivers Alt-X.
bool closeRequested();

}  // namespace host
