// Waiting for keys while a scene is drawn or loaded, and the console bell.
#include "toolkit/key_wait.h"

#include <cstdio>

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

bool waitOrKeyOrClick(unsigned ms) {
    constexpr unsigned kSliceMs = 10;
    Mouse& mouse = toolkit::mouse();
    const uint64_t end = host::nowMs() + ms;
    // A button still held from the click that led here is no new click.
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
        host::delay(kSliceMs);
    }
    return false;
}

void beep(char ch) {
    std::fputc(ch, stdout);
    std::fflush(stdout);
}

}  // namespace toolkit
