// The polygon tool: vertices clicked until a right click, closed on the first
// vertex, then stored filled or as an outline as the user answers and drawn as
// the redraw draws it.
#include "tools/polygon_tool.h"

#include <string>
#include <vector>

#include "platform/bgi/graphics.h"
#include "platform/host/host.h"
#include "scene/command_record.h"
#include "scene/meganum.h"
#include "toolkit/screen_objects.h"
#include "tools/append_command.h"
#include "tools/fill_question.h"
#include "tools/pointer_tracking.h"
#include "tools/shape_tools.h"

namespace tools {

namespace {

// The closed polygon through the pointer.
void previewThrough(const std::vector<Point>& vertices, Point pointer) {
    bgi::moveto(vertices.front().x, vertices.front().y);
    for (size_t i = 1; i < vertices.size(); ++i) bgi::lineto(vertices[i].x, vertices[i].y);
    bgi::lineto(pointer.x, pointer.y);
    bgi::lineto(vertices.front().x, vertices.front().y);
}

// Vertices until the right button; a click past the limit is refused.
std::vector<Point> clickVertices(Point first) {
    std::vector<Point> vertices{first};
    toolkit::Mouse& mouse = toolkit::mouse();
    const Preview preview = [&](Point pointer) { previewThrough(vertices, pointer); };
    Point clicked;
    // The right click that ends the input is released by whoever comes next.
    while (rubberBand(vertices.back(), clicked, preview, DragReadout::On) == toolkit::kLeftButton) {
        // One place is kept for the closing vertex.
        if (static_cast<int>(vertices.size()) < kMaxPolygonVertices - 1) {
            vertices.push_back(clicked);
        } else {
            host::beep();
        }
        mouse.waitRelease();
        mouse.show();
    }
    return vertices;
}

void storeAndDraw(const std::vector<Point>& vertices, FillAnswer answer) {
    std::string text;
    for (const Point screen : vertices) {
        const Point v = scenePoint(screen);
        text += scene::encodeMega2(static_cast<int16_t>(v.x)) + scene::encodeMega2(static_cast<int16_t>(v.y));
    }
    scene::current().longText = text;
    const int n = static_cast<int>(vertices.size());
    appendAndDraw(answer == kFillYes ? scene::CommandKind::FillPolygon : scene::CommandKind::Polygon, {n});
}

}  // namespace

void polygonTool() {
    Point first;
    if (!takeFirstPoint(first)) return;
    std::vector<Point> vertices = clickVertices(first);
    toolkit::GraphicsScreen& screen = toolkit::screen();
    screen.restoreScreen();
    if (vertices.size() > 1) {
        vertices.push_back(first);
        const FillAnswer answer = askFill();
        screen.restoreScreen();
        if (answer != kFillCancel) storeAndDraw(vertices, answer);
    }
    toolkit::mouse().waitRelease();
}

}  // namespace tools
