// Rubber banding for the drawing tools: the steps every tool shares (screen
// saved, first point, the shape redrawn at every pointer move) and dragging a
// rectangle of fixed size.
#pragma once

#include <functional>

namespace tools {

// A pixel of the 640 x 350 screen.
struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// The point a scene command gives for a point of the screen: relative to the
// corner of the scene's viewport (the screen's corner when the scene set none).
Point scenePoint(Point screen);

// Whether the coordinate readout follows the pointer while a shape is dragged.
enum class DragReadout { Off, On };

// Saves the whole screen (the copy the rubber band repairs from), shows the
// pointer and takes the first point with the readout allowed. False after a right
// click: the screen is restored and the buttons released. True with the pointer
// shown and the buttons released.
bool takeFirstPoint(Point& first);

// Draws the shape as it would be with the pointer at the given point.
using Preview = std::function<void(Point pointer)>;

// Tracks the pointer from `start` (the pointer shown) until a click; at every
// move the saved screen is restored and the preview drawn again. Returns the
// button with the pointer hidden: 1 with `clicked` the pointer, 2 for a right
// click (the screen keeps the last preview).
int rubberBand(Point start, Point& clicked, const Preview& preview, DragReadout readout);

// A shape given up with the pointer hidden: the screen as the tool found it, the
// buttons released.
void endCancelled();

// Moves a rectangle of fixed size with the pointer until a click; the screen
// must have been saved. Returns the button (1 placed, 2 cancelled); the
// coordinates hold the rectangle last drawn.
int dragRectangle(int& x1, int& y1, int& x2, int& y2);

// Moves an outline `width` x `height` pixels beyond its corner with the pointer,
// which is left where the user has it, until a click; the screen must have been
// saved. At every move the saved screen is restored, the outline drawn in the
// current colour and `afterMove` run for the corner. Returns the button (1 with
// `corner` at the pointer, 2 cancelled), the pointer hidden and the screen
// restored.
int dragOutline(Point& corner, int width, int height, const Preview& afterMove);

}  // namespace tools
