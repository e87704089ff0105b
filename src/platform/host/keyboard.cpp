/*
 * Keeps a queue of key codes that backends fill through pushKey() and the program empties through
 * bioskey() and getch(). The reading calls poll the host first, since that is when new keys can
 * arrive.
 */
#include "platform/host/keyboard.h"

#include <deque>

#include "platform/host/host.h"

namespace bios {

namespace {

// Reached through a function so objects built before main may use the keyboard.
std::deque<uint16_t>& keyBuffer() {
    static std::deque<uint16_t> keys;
    return keys;
}
uint8_t shiftFlags = 0;
// Borland's getch hands out an extended key in two calls: 0, then the scan code.
int pendingScanCode = -1;

bool keyWaiting() {
    host::poll(host::PollSource::Keyboard);
    return !keyBuffer().empty();
}

// Does not return until a key is there; the poll inside keyWaiting() is what lets one arrive.
uint16_t waitForKey() {
    while (!keyWaiting()) {
    }
    uint16_t code = keyBuffer().front();
    keyBuffer().pop_front();
    return code;
}

}  // namespace

int bioskey(int cmd) {
    switch (cmd) {
        case 0:
            return waitForKey();
        case 1:
            return keyWaiting() ? keyBuffer().front() : 0;
        case 2:
            return shiftFlags;
        default:
            return 0;
    }
}

int kbhit() {
    // The second half of an extended key counts as a waiting key, even with an empty buffer.
    if (pendingScanCode >= 0) return 1;
    return keyWaiting() ? 1 : 0;
}

// For Home (0x4700) the first call returns 0 and the next 0x47, without touching the buffer.
int getch() {
    if (pendingScanCode >= 0) {
        int scan = pendingScanCode;
        pendingScanCode = -1;
        return scan;
    }
    uint16_t code = waitForKey();
    int ch = code & 0xFF;
    if (ch == 0) pendingScanCode = code >> 8;
    return ch;
}

void pushKey(uint16_t code) {
    if (static_cast<int>(keyBuffer().size()) >= kKeyboardBufferKeys) {
        host::beep();
        return;
    }
    keyBuffer().push_back(code);
}

void clearKeyboardBuffer() {
    keyBuffer().clear();
    pendingScanCode = -1;
}

int keysWaiting() { return static_cast<int>(keyBuffer().size()); }

void setShiftFlags(uint8_t flags) { shiftFlags = flags; }

}  // namespace bios
