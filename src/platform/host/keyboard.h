// The BIOS keyboard as Borland C offered it: a buffer of 16-bit key codes
// (scan code in the high byte, character in the low byte).
#pragma once

#include <cstdint>

namespace bios {

// bioskey(0): waits for a key and removes it; bioskey(1): the waiting key's code
// without removing it, 0 when none; bioskey(2): shift flags.
int bioskey(int cmd);
int kbhit();
int getch();

// Like the BIOS ring of 16 words with one always free, the buffer holds 15 keys;
// a key typed into a full buffer is dropped with a short beep.
constexpr int kKeyboardBufferKeys = 15;

// Puts a code into the keyboard buffer (the backends and tests call this).
void pushKey(uint16_t code);
void clearKeyboardBuffer();
int keysWaiting();

// The shift flags bioskey(2) reports (bit 0 right Shift, 1 left Shift, 2 Ctrl,
// 3 Alt, 4 Scroll Lock, 5 Num Lock, 6 Caps Lock, 7 Insert); set by the window.
void setShiftFlags(uint8_t flags);

}  // namespace bios
