/*
 * Queues 16-bit key codes from pushKey and hands them out in order through bioskey and getch.
 * Waiting or looking for a key polls the host first, which gives it the chance to push new codes.
 */
#include "platform/keyboard.h"

#include <deque>

#include "platform/host.h"

namespace bios {

namespace {

std::deque<uint16_t> buffer;
uint8_t shiftFlags = 0;
// Borland's getch hands out an extended key in two calls: 0, then the scan code.
int pendingScanCode = -1;

bool keyWaiting() {
    host::poll(host::PollSource::Keyboard);
    return !buffer.empty();
}

uint16_t waitForKey() {
    while (!keyWaiting()) {
    }
    uint16_t code = buffer.front();
    buffer.pop_front();
    return code;
}

}  // namespace

int bioskey(int cmd) {
    switch (cmd) {
        case 0:
            return waitForKey();
        case 1:
            return keyWaiting() ? buffer.front() : 0;
        case 2:
            return shiftFlags;
        default:
            return 0;
    }
}

int kbhit() {
    // The second half of an extended key counts as waiting, although its code has left the buffer.
    if (pendingScanCode >= 0) return 1;
    return keyWaiting() ? 1 : 0;
}

int getch() {
    if (pendingScanCode >= 0) {
        int scan = pendingScanCode;
        pendingScanCode = -1;
        return scan;
    }
    uint16_t code = waitForKey();
    int ch = code & 0xFF;
    // Code 0x3B00 returns 0 now and 0x3B on the next call.
    if (ch == 0) pendingScanCode = code >> 8;
    return ch;
}

void pushKey(uint16_t code) {
    // A full buffer drops the new key, not the oldest.
    if (static_cast<int>(buffer.size()) >= kKeyboardBufferKeys) {
        host::beep();
        return;
    }
    buffer.push_back(code);
}

void clearKeyboardBuffer() {
    buffer.clear();
    pendingScanCode = -1;
}

int keysWaiting() { return static_cast<int>(buffer.size()); }

void setShiftFlags(uint8_t flags) { shiftFlags = flags; }

}  // namespace bios
