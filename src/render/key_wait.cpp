/*
 * Gives the next key from the BIOS call, or Enter without waiting while the flag is set.
 */
#include "render/key_wait.h"

#include "platform/keyboard.h"

namespace render {

namespace {
bool atOnce = false;
}

void setAnswerWaitsAtOnce(bool value) { atOnce = value; }
bool answerWaitsAtOnce() { return atOnce; }

uint16_t waitForKey() {
    if (atOnce) return kKeyEnter;
    return static_cast<uint16_t>(bios::bioskey(0));
}

}  // namespace render
