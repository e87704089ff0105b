// The arcs and pie slices (circular and elliptical): the centre, the size as the
// circle or ellipse tool takes it, then the start and end angles with a click
// each while the shape follows the pointer. The stored command is drawn by the
// redraw's executor, so the screen is what F10 draws.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/bgi/graphics.h"
#include "scene/command_record.h"
#include "toolkit/screen_objects.h"
#include "tools/append_command.h"
#include "tools/pointer_tracking.h"
#include "tools/shape_tools.h"

namespace tools {

namespace {

using scene::CommandKind;

// The circle or ellipse the angles are taken on.
struct Size {
    int xRadius = 0;
    int yRadius = 0;
};

struct ArcShape {
    CommandKind kind;
    bool elliptical;
    bool filled;
};

constexpr ArcShape kArc{CommandKind::Arc, false, false};
constexpr ArcShape kOvalArc{CommandKind::OvalArc, true, false};
constexpr ArcShape kPieSlice{CommandKind::PieSlice, false, true};
constexpr ArcShape kOvalPieSlice{CommandKind::OvalPieSlice, true, true};

Size sizeFor(const ArcShape& shape, Point centre, Point p) {
    const int dx = std::abs(p.x - centre.x);
    const int dy = std::abs(p.y - centre.y);
    if (shape.elliptical) return {dx, dy};
    const int radius = static_cast<int>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    return {radius, radius};
}

void previewSize(const ArcShape& shape, Point centre, Point pointer) {
    const Size s = sizeFor(shape, centre, pointer);
    if (shape.elliptical)
        bgi::rectangle(centre.x - s.xRadius, centre.y - s.yRadius, centre.x + s.xRadius, centre.y + s.yRadius);
    else
        bgi::circle(centre.x, centre.y, s.xRadius);
}

// The shape from `start` to `end` degrees, as its executor will draw it.
void drawSpan(const ArcShape& shape, Point centre, Size s, int start, int end) {
    if (shape.filled && shape.elliptical) bgi::sector(centre.x, centre.y, start, end, s.xRadius, s.yRadius);
    else if (shape.filled) bgi::pieslice(centre.x, centre.y, start, end, s.xRadius);
    else if (shape.elliptical) bgi::ellipse(centre.x, centre.y, start, end, s.xRadius, s.yRadius);
    else bgi::arc(centre.x, centre.y, start, end, s.xRadius);
}

std::vector<int> parameters(const ArcShape& shape, Point centre, Size s, int start, int end) {
    if (shape.elliptical) return {centre.x, centre.y, start, end, s.xRadius, s.yRadius};
    return {centre.x, centre.y, start, end, s.xRadius};
}

// One more click of the shape: the pointer tracked with the preview; false after
// a right click (the screen as the tool found it, the buttons released).
bool nextClick(Point from, Point& clicked, const Preview& preview) {
    toolkit::Mouse& mouse = toolkit::mouse();
    mouse.waitRelease();
    mouse.show();
    if (rubberBand(from, clicked, preview, DragReadout::On) == toolkit::kLeftButton) return true;
    endCancelled();
    return false;
}

void runArc(const ArcShape& shape) {
    Point centre, edge, startPoint, endPoint;
    if (!takeFirstPoint(centre)) return;
    if (!nextClick(centre, edge, [&](Point p) { previewSize(shape, centre, p); })) return;
    const Size size = sizeFor(shape, centre, edge);
    const auto ray = [&](Point p) {
        previewSize(shape, centre, edge);
        bgi::line(centre.x, centre.y, p.x, p.y);
    };
    if (!nextClick(edge, startPoint, ray)) return;
    const int start = angleOf(centre, startPoint);
    const auto span = [&](Point p) { drawSpan(shape, centre, size, start, angleOf(centre, p)); };
    if (!nextClick(startPoint, endPoint, span)) return;
    toolkit::screen().restoreScreen();
    scene::clearRecord();  // no text or field of an earlier record goes with it
    appendAndDraw(shape.kind, parameters(shape, scenePoint(centre), size, start, angleOf(centre, endPoint)));
    toolkit::mouse().waitRelease();
}

}  // namespace

int angleOf(Point centre, Point p) {
    if (p == centre) return 0;
    const double degrees = std::atan2(centre.y - p.y, p.x - centre.x) * 180.0 / M_PI;
    const int whole = static_cast<int>(std::lround(degrees));
    return (whole % 360 + 360) % 360;
}

void circularArcTool() { runArc(kArc); }
void ellipticalArcTool() { runArc(kOvalArc); }
void pieSliceTool() { runArc(kPieSlice); }
void ellipticalPieTool() { runArc(kOvalPieSlice); }

}  // namespace tools
