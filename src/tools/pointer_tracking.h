// Rubber banding for the drawing tools: dragging a rectangle of fixed size.
#pragma once

namespace tools {

// Moves a rectangle of fixed size with the pointer until a click; the screen
// must have been saved. Returns the button (1 placed, 2 cancelled); the
// coordinates hold the rectangle last drawn.
int dragRectangle(int& x1, int& y1, int& x2, int& y2);

}  // namespace tools
