/*
 * Connects the program to a window and the speaker or, when headless, to a clock that only delay
 * moves. One shared state holds the backend, the times, the title, the poll hook and the observer,
 * and the calls that need the window or the speaker test the backend first. poll, keepAlive and
 * delay all go through serviceWindow, which takes events in before it presents a frame. The title,
 * hook and observer outlast stop and a new start.
 */
#include "platform/host/host.h"


#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/bgi/ega_adapter.h"
#include "platform/host/sdl_window.h"
#include "platform/host/speaker.h"

namespace host {

namespace {

constexpr uint64_t kFrameIntervalMs = 16;
constexpr uint64_t kKeepAliveIntervalMs = 33;

struct HostState {
    Backend backend = Backend::Headless;
    uint64_t virtualMs = 0;  // headless program time, moved on only by delay
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
    uint64_t lastKeepAliveMs = 0;
    uint64_t changeAtLastPoll = 0;
    std::string title = "Quorva";
    PollHook pollHook = nullptr;
    InputObserver* observer = nullptr;
};

HostState state;

bool windowed() { return state.backend == Backend::Window; }

// The steady clock never runs backwards, so waits and intervals hold even when the system time is
// changed.
uint64_t realMs() {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - state.startedAt)
                                     .count());
}

void sleepMs(unsigned ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// One round of window work: events in, a frame out when due. True when events came.
bool serviceWindow(uint64_t minIntervalMs) {
    bool events = display::window::pumpEvents(state.observer);
    display::window::presentIfChanged(realMs(), minIntervalMs);
    return events;
}

}  // namespace

bool start(Backend backend, const WindowOptions& options, std::string* error) {
    // Closes a window left from an earlier start; when headless it returns at once.
    stop();
    state.backend = backend;
    state.virtualMs = 0;
    state.startedAt = std::chrono::steady_clock::now();
    if (backend == Backend::Headless) return true;
    if (!display::window::open(options, error)) {
        // The backend was set to Window before the attempt. Left so, windowed() would send later
        // calls to a window that never opened.
        state.backend = Backend::Headless;
        return false;
    }
    // A title set before the window existed was only stored, so it is applied now.
    display::window::setTitle(state.title);
    return true;
}

void stop() {
    if (!windowed()) return;
    speaker::close();
    display::window::close();
    state.backend = Backend::Headless;
}

Backend backend() { return state.backend; }

void poll() { poll(PollSource::Other); }

void poll(PollSource source) {
    if (state.pollHook) state.pollHook(source);
    // The hook has already run by now, so it is also called at headless polls.
    if (!windowed()) return;
    bool events = serviceWindow(kFrameIntervalMs);
    if (state.observer) state.observer->polled();
    // A poll that finds nothing new, with nothing drawn since the last one, is a
    // waiting loop: give the processor back.
    uint64_t change = ega::changeCount();
    if (!events && change == state.changeAtLastPoll) sleepMs(1);
    state.changeAtLastPoll = change;
}

void keepAlive() {
    if (!windowed()) return;
    uint64_t now = realMs();
    // Lets drawing loops call this often at little cost: after a round at 100 ms, calls before 133
    // ms return here.
    if (now - state.lastKeepAliveMs < kKeepAliveIntervalMs) return;
    state.lastKeepAliveMs = now;
    // Neither the poll hook nor the observer's polled is called here, so drawing time does not
    // count as input polls.
    serviceWindow(kKeepAliveIntervalMs);
}

uint64_t nowMs() { return windowed() ? realMs() : state.virtualMs; }

void delay(unsigned ms) {
    if (!windowed()) {
        // Nothing really waits: delay(500) returns at once and nowMs is 500 higher, so headless
        // timing does not depend on the machine's speed.
        state.virtualMs += ms;
        return;
    }
    uint64_t until = realMs() + ms;
    for (;;) {
        // Runs at least once, even for delay(0), and again after each short sleep, so the window
        // keeps responding during a long delay.
        serviceWindow(kFrameIntervalMs);
        uint64_t now = realMs();
        if (now >= until) return;
        sleepMs(static_cast<unsigned>(std::min<uint64_t>(until - now, 1)));
    }
}

void sound(unsigned hz) {
    if (windowed()) speaker::setTone(hz);
}

void nosound() {
    if (windowed()) speaker::setTone(0);
}

void beep() {
    if (windowed()) speaker::beep();
}

void setTitle(const std::string& title) {
    // Stored for the headless case too, so title() answers there and a later start can show it.
    state.title = title;
    if (windowed()) display::window::setTitle(title);
}

const std::string& title() { return state.title; }

std::string titleForFile(const std::string& currentFileName, bool changed) {
    const std::string mark = changed ? " *" : "";
    if (currentFileName.empty()) return changed ? "Quorva - (new scene)" + mark : "Quorva";
    return "Quorva - " + currentFileName + mark;
}

void hideWindow() {
    if (windowed()) display::window::hide();
}

void showWindow() {
    if (windowed()) display::window::show();
}

bool closeRequested() { return windowed() && display::window::closeRequested(); }

void setPollHook(PollHook hook) { state.pollHook = hook; }

void setInputObserver(InputObserver* observer) { state.observer = observer; }

}  // namespace host
