// The Bezier tool: the end points are placed with a straight preview, then the
// four handles are dragged until the right button accepts the curve.
#include "platform/bgi/graphics.h"
#include "render/bezier.h"
#include "toolkit/pointer_waits.h"
#include "toolkit/screen_objects.h"
#include "tools/append_command.h"
#include "tools/bezier_points.h"
#include "tools/pointer_tracking.h"
#include "tools/shape_tools.h"
#include "tools/tool_settings.h"

namespace tools {

namespace {

void line(Point a, Point b) { bgi::line(a.x, a.y, b.x, b.y); }

void drawHandles(const BezierPoints& points) {
    for (Point p : points)
        bgi::rectangle(p.x - kHandleReach, p.y - kHandleReach, p.x + kHandleReach, p.y + kHandleReach);
}

void drawCurve(const BezierPoints& p) {
    render::drawBezier(bezierSegments, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
}

// P0 to P1 to P3 to P2 and back to P0, with the handles.
void drawControlPolygon(const BezierPoints& p) {
    line(p[0], p[1]);
    line(p[1], p[3]);
    line(p[3], p[2]);
    line(p[2], p[0]);
    drawHandles(p);
}

// The handles follow the pointer while the left button holds them; a release
// draws the curve. Ends when the right button is pressed.
void editHandles(BezierPoints& points) {
    toolkit::Mouse& mouse = toolkit::mouse();
    int held = -1;
    for (;;) {
        mouse.clearButtonCounts();
        int16_t buttons = 0, x = 0, y = 0;
        mouse.readStatusTo(buttons, x, y);
        const Point pointer{x, y};
        if (buttons == toolkit::kRightButton) return;
        if (held < 0) {
            if (buttons == toolkit::kLeftButton) held = handleAt(points, pointer);
        } else if (buttons == toolkit::kNoButton) {
            mouse.hide();
            drawCurve(points);
            mouse.show();
            held = -1;
        } else if (points[held] != pointer) {
            mouse.hide();
            toolkit::screen().restoreScreen();
            points[held] = pointer;
            drawControlPolygon(points);
            toolkit::updateReadout(pointer.x, pointer.y);
            mouse.show();
        }
    }
}

}  // namespace

void bezierTool() {
    Point p0;
    if (!takeFirstPoint(p0)) return;
    const Preview preview = [&](Point pointer) {
        line(p0, pointer);
        drawHandles(straightCurve(p0, pointer));
    };
    Point p3;
    if (rubberBand(p0, p3, preview, DragReadout::On) != toolkit::kLeftButton) {
        endCancelled();
        return;
    }
    toolkit::Mouse& mouse = toolkit::mouse();
    mouse.waitRelease();
    BezierPoints points = straightCurve(p0, p3);
    mouse.show();
    editHandles(points);
    mouse.hide();
    toolkit::screen().restoreScreen();
    for (Point& p : points) p = scenePoint(p);
    appendAndDraw(scene::CommandKind::Bezier,
                  {points[0].x, points[0].y, points[1].x, points[1].y, points[2].x, points[2].y,
                   points[3].x, points[3].y, bezierSegments});
    mouse.waitRelease();
}

}  // namespace tools
