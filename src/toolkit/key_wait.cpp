// Waiting for keys while a scene is drawn or loaded, and the console bell.
#include "toolkit/key_wait.h"

#include <cstdio>
#include <limits>

#include "platform/host/key_codes.h"
#include "platform/host/host.h"
#include "platform/host/keyboard.h"
#include "toolkit/screen_objects.h"

namespace toolkit {

namespace {
bool atOnce = false;
}

void setAnswerWaitsAtOnce(bool value) { atOnce = value; }
bool answerWaitsAtOnce() { return atOnce; }

uint16_t waitForKey() {
    if (atOnce) return keys::kEnter;
    return static_cast<uint16_t>(bios::bioskey(0));
}

namespace {

// Until `end` (program time) or a key (taken) or a new click (waited out until
// released): a button still held from the click that led here is no new click.
bool waitUntilKeyOrClick(uint64_t end, unsigned sliceMs) {
    Mouse& mouse = toolkit::mouse();
    bool released = false;
    while (host::nowMs() < end) {
        if (bios::kbhit()) {
            bios::bioskey(0);
            return true;
        }
        mouse.readStatus();
        if (mouse.buttons() == kNoButton) {
            released = true;
        } else if (released) {
            mouse.waitRelease();
            return true;
        }
        if (sliceMs > 0) host::delay(sliceMs);
    }
    return false;
}

}  // namespace

bool waitOrKeyOrClick(unsigned ms) {
    constexpr unsigned kSliceMs = 10;
    return waitUntilKeyOrClick(host::nowMs() + ms, kSliceMs);
}

void waitKeyOrNewClick() {
    if (atOnce) return;
    waitUntilKeyOrClick(std::numeric_limits<uint64_t>::max(), 0);
}

void beep(char ch) {
    std::fputc(ch, stdout);
    std::fflush(stdout);
}

}  // namespace toolkit
