// Where the 640 x 350 picture sits in a window of any size, and how window
// positions map back to the screen grid.
#pragma once

namespace display {

struct Size {
    int width, height;
};

struct Rect {
    int x, y, width, height;
};

// The window's starting size: the picture shown 4:3 as on an EGA monitor
// (640 x 480 per scale step), or with square pixels (640 x 350 per step), and
// the status strip below it (its lines square in both).
Size initialWindowSize(int scale, bool squarePixels);

// The picture of the right shape in the largest picture-and-strip block
// centred in `output`; the rest is border.
Rect pictureRect(Size output, bool squarePixels);
// The status strip: the rest of that block, below the picture.
Rect stripRect(Size output, bool squarePixels);

// The screen pixel under window position (wx, wy); outside the picture the
// result lies outside 0..639 x 0..349 (the mouse driver clamps it).
void windowToScreen(const Rect& picture, int wx, int wy, int* x, int* y);

// The window position at the centre of screen pixel (x, y).
void screenToWindow(const Rect& picture, int x, int y, int* wx, int* wy);

}  // namespace display
