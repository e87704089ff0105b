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

// Puts a code into the keyboard buffer (the backends and tests call this).
void pushKey(uint16_t code);
void clearKeyboardBuffer();

}  // namespace bios
