// The shapes given by two points (line, rectangle, bar, circle, ellipse): one row
// each of what the rubber band shows and what is stored; the stored command is
// drawn as the redraw draws it.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/bgi/graphics.h"
#include "render/drawing_state.h"
#include "toolkit/screen_objects.h"
#include "tools/append_command.h"
#include "tools/pointer_tracking.h"
#include "tools/shape_tools.h"

namespace tools {

namespace {

using scene::CommandKind;

// The line the shape is previewed with: the user's, or thin and solid whatever the
// user's line style is.
enum class EditingLine { Current, ThinSolid };

struct TwoPointShape {
    CommandKind kind;
    DragReadout readout;
    EditingLine line;
    void (*preview)(Point first, Point pointer);
    std::vector<int> (*parameters)(Point first, Point last);
};

int radius(Point centre, Point p) {
    const double dx = std::abs(p.x - centre.x);
    const double dy = std::abs(p.y - centre.y);
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

void line(Point a, Point b) { bgi::line(a.x, a.y, b.x, b.y); }
void rectangle(Point a, Point b) { bgi::rectangle(a.x, a.y, b.x, b.y); }
void circle(Point centre, Point p) { bgi::circle(centre.x, centre.y, radius(centre, p)); }

// An ellipse is previewed by the box around it.
void ellipseBox(Point centre, Point p) {
    const int rx = std::abs(p.x - centre.x);
    const int ry = std::abs(p.y - centre.y);
    bgi::rectangle(centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry);
}

std::vector<int> corners(Point a, Point b) { return {a.x, a.y, b.x, b.y}; }
std::vector<int> circleParameters(Point centre, Point p) {
    return {centre.x, centre.y, radius(centre, p)};
}
std::vector<int> ellipseParameters(Point centre, Point p) {
    return {centre.x, centre.y, 0, 360, std::abs(p.x - centre.x), std::abs(p.y - centre.y)};
}

constexpr TwoPointShape kLine{CommandKind::Line, DragReadout::On, EditingLine::Current, line, corners};
constexpr TwoPointShape kRectangle{CommandKind::Rectangle, DragReadout::On, EditingLine::ThinSolid,
                                   rectangle, corners};
constexpr TwoPointShape kBar{CommandKind::Bar, DragReadout::On, EditingLine::ThinSolid, rectangle, corners};
constexpr TwoPointShape kCircle{CommandKind::Circle, DragReadout::Off, EditingLine::Current, circle,
                                circleParameters};
constexpr TwoPointShape kEllipse{CommandKind::Oval, DragReadout::On, EditingLine::Current, ellipseBox,
                                 ellipseParameters};

// The two points; false when the user cancelled (screen restored, released).
bool takePoints(const TwoPointShape& shape, Point& first, Point& last) {
    if (!takeFirstPoint(first)) return false;
    const Preview preview = [&](Point pointer) { shape.preview(first, pointer); };
    if (rubberBand(first, last, preview, shape.readout) == toolkit::kLeftButton) return true;
    endCancelled();
    return false;
}

bool takePointsWithEditingLine(const TwoPointShape& shape, Point& first, Point& last) {
    if (shape.line == EditingLine::Current) return takePoints(shape, first, last);
    render::saveGraphicsState();
    bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
    const bool placed = takePoints(shape, first, last);
    render::restoreGraphicsState();
    return placed;
}

// The shape itself is drawn in the user's settings by the redraw's executor.
void runShape(const TwoPointShape& shape) {
    Point first, last;
    if (!takePointsWithEditingLine(shape, first, last)) return;
    toolkit::screen().restoreScreen();
    appendAndDraw(shape.kind, shape.parameters(scenePoint(first), scenePoint(last)));
    toolkit::mouse().waitRelease();
}

}  // namespace

void lineTool() { runShape(kLine); }
void rectangleTool() { runShape(kRectangle); }
void barTool() { runShape(kBar); }
void circleTool() { runShape(kCircle); }
void ellipseTool() { runShape(kEllipse); }

}  // namespace tools
