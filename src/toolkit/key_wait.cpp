// Waiting for keys, and the two console services of the string helpers (kept
// apart from the strings so that code using only them does not pull in the
// keyboard).
#include "toolkit/key_wait.h"

#include <cstdio>

#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "toolkit/strings.h"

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

uint16_t waitKey() {
    while (!bios::kbhit()) {
    }
    return static_cast<uint16_t>(bios::bioskey(0));
}

void beep(char ch) {
    std::fputc(ch, stdout);
    std::fflush(stdout);
}

}  // namespace toolkit
