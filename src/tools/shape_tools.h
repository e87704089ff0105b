// The shape tools: each takes its points from the mouse, draws its shape with the
// current drawing settings and appends one command to the scene.
#pragma once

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

}  // namespace tools
