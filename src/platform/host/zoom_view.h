// What the window shows besides the plain screen: a magnified part of it around
// the pointer (the zoom view) and a loupe in a corner. Views only: the pages,
// the palette and the screenshots are never changed by them. Mouse positions
// in the window map back to screen pixels through the view, so every tool works
// unchanged while zoomed.
#pragma once

#include <cstdint>

namespace display {

struct ZoomView {
    bool zoomed = false;
    int factor = 2;         // 2, 4 or 8
    int left = 0, top = 0;  // the screen pixel at the picture's top left corner
    bool loupe = false;
};

const ZoomView& zoomView();
// Counts every change of the view, so the window knows when to show it again.
uint64_t zoomChangeCount();

// Zoom on, around the screen pixel (x, y), or off again.
void toggleZoom(int x, int y);
// Doubles (step > 0) or halves (step < 0) the factor, 2 to 8, keeping (x, y)
// where it is in the picture. Nothing while not zoomed.
void changeZoomFactor(int step, int x, int y);
// Moves the view so that (x, y) stays a margin inside it.
void followPointer(int x, int y);
void setLoupe(bool shown);
void resetZoomView();

// Screen pixels shown across and down.
int viewWidth();
int viewHeight();
// The screen pixel under picture position (px, py) (0..639, 0..349 of the
// picture's own grid), and the picture position of a screen pixel's top left.
void pictureToScreen(int px, int py, int* x, int* y);
void screenToPicture(int x, int y, int* px, int* py);

// Draws the view into `frame` (640 x 350, 0xAARRGGBB) from `screen`, the
// plain screen in the same form: the magnified part while zoomed, then the
// loupe around the pointer (x, y) with its position and `colour` number.
void drawView(const uint32_t* screen, int x, int y, int colour, uint32_t* frame);

}  // namespace display
