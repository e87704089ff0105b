// The shape tools: each takes its points from the mouse, draws its shape with the
// current drawing settings and appends one command to the scene.
#pragma once

#include "tools/pointer_tracking.h"

namespace tools {

// With filled drawing on (toggleFill), rectangles are bars, circles and ellipses
// filled ovals (o) and polygons filled without the question.
void lineTool();        // L: two points
void rectangleTool();   // R: two corners, thin solid line while editing
void barTool();         // B: two corners, filled, no outline
void circleTool();      // C: centre, radius truncated from the distance
void ellipseTool();     // O: centre, radii from the distances, 0 to 360 degrees
void pixelTool();       // X: one per click until a right click
void floodFillTool();   // F: fills up to the border colour
void polygonTool();     // P or p: vertices until a right click, then the fill question
void bezierTool();      // Z: end points, then the handles are dragged
void toggleFill();      // e: filled drawing on or off, with a notice saying which

// The arcs and pie slices: centre, size, then start and end angle.
void circularArcTool();    // a: radius as the circle tool
void ellipticalArcTool();  // Alt-V: radii as the ellipse tool
void pieSliceTool();       // Alt-Y: as the circular arc, filled
void ellipticalPieTool();  // as the elliptical arc, filled

// The angle of p seen from the centre in whole degrees 0..359, counter-clockwise
// from three o'clock with y growing upwards (0 for the centre itself).
int angleOf(Point centre, Point p);

}  // namespace tools
