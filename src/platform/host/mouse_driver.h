// The INT 33h mouse driver, functions 0 to 8, behind a register block.
#pragma once

#include <cstdint>

namespace mousedrv {

struct Registers {
    uint16_t ax, bx, cx, dx, si, di, cflag, flags;
};

// Calls the driver with the function number in ax; results come back in the block.
void int33(Registers& regs);

// The driver's pointer state, for the display (which draws the pointer over the
// frame when the show/hide counter says it is visible) and for input backends.
struct PointerState {
    int x, y;
    bool visible;
};
PointerState pointerState();

// Input from a backend: absolute pointer motion (clamped to the ranges) and
// button changes (0 left, 1 right, 2 middle).
void injectMotion(int x, int y);
void injectButton(int button, bool down);
// Wheel notches: positive toward the user (the list scrolls down). Function 3
// reports the notches gathered since its last call in BH, as the wheel
// extension of later drivers does, and clears them.
void injectWheel(int notches);

// The button bits (bit 0 left, 1 right, 2 middle) as they are now.
uint16_t buttonState();
// The ranges of functions 7 and 8, inclusive.
struct Range {
    int xMin, yMin, xMax, yMax;
};
Range range();

// Called by function 4 with the new position, so the window can move the real pointer.
using WarpHook = void (*)(int x, int y);
void setWarpHook(WarpHook hook);

}  // namespace mousedrv
