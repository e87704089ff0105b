// Waiting for keys while a scene is drawn or loaded, and the console bell.
#include "toolkit/key_wait.h"

#include <cstdio>

#include "platform/host/key_codes.h"
#include "platform/host/keyboard.h"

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

void beep(char ch) {
    std::fputc(ch, stdout);
    std::fflush(stdout);
}

}  // namespace toolkit
