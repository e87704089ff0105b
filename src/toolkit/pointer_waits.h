// Taking points from the mouse: tracking until a click and the coordinate
// readout switched by the Space bar.
#pragma once

#include <cstdint>

namespace toolkit {

// The readout switch as updateReadout sees it; kept equal to the mouse's.
extern int16_t readoutShown;

// Tracks the pointer until a click: 1 for the left button (x, y set to the
// pointer), 2 for the right button (x, y untouched). With the readout allowed,
// waiting keys are consumed and Space switches the readout.
int waitClick(int& x, int& y, bool readoutAllowed);
// 0 as soon as the pointer stands elsewhere than (x, y) (which follow it), 1 for
// a left click (x, y set), 2 for a right click (x, y untouched).
int waitMoveOrClick(int& x, int& y);
// Handles a waiting Space key and draws the readout for (x, y) when it is on.
void updateReadout(int x, int y);
// The readout panel with the position, near the bottom right corner: the screen
// point (x, y) less the readout's origin, the corner of the scene's viewport.
void drawReadout(int x, int y);
void setReadoutOrigin(int x, int y);

}  // namespace toolkit
