/*
 * Runs the pointer loops of the drawing tools over a saved screen. takeFirstPoint makes the save;
 * the loops rely on it and restore it before every redraw, which wipes the previous shape. Each
 * pass waits for a move or a click, and a click ends the loop before anything more is drawn.
 */
#include "tools/pointer_tracking.h"

#include "platform/bgi/graphics.h"
#include "platform/host/host.h"
#include "render/scene_viewport.h"
#include "toolkit/pointer_waits.h"
#include "toolkit/screen_objects.h"

namespace tools {

namespace {
// Limits the repaint rate while a shape follows the pointer.
constexpr unsigned kRepaintPauseMs = 10;
}

Point scenePoint(Point screen) {
    // With the origin at (100, 50) the screen point (130, 70) becomes (30, 20).
    const render::Point16 origin = render::sceneOrigin();
    return {screen.x - origin.x, screen.y - origin.y};
}

bool takeFirstPoint(Point& first) {
    toolkit::Mouse& mouse = toolkit::mouse();
    toolkit::screen().saveScreen();
    mouse.show();
    // A button still held from before must come up first, or it could be taken for the first
    // point.
    mouse.waitRelease();
    if (toolkit::waitClick(first.x, first.y, true) != toolkit::kLeftButton) {
        mouse.hide();
        endCancelled();
        return false;
    }
    mouse.waitRelease();
    return true;
}

int rubberBand(Point start, Point& clicked, const Preview& preview, DragReadout readout) {
    toolkit::Mouse& mouse = toolkit::mouse();
    Point tracked = start;
    for (;;) {
        const int button = toolkit::waitMoveOrClick(tracked.x, tracked.y);
        if (button != 0) {
            mouse.hide();
            // After a right click `clicked` keeps its old value, so callers test the button before
            // reading it.
            if (button == toolkit::kLeftButton) clicked = tracked;
            return button;
        }
        host::delay(kRepaintPauseMs);
        // The pointer is hidden before the pixels under it change and shown again once the preview
        // stands.
        mouse.hide();
        toolkit::screen().restoreScreen();
        preview(tracked);
        if (readout == DragReadout::On) toolkit::updateReadout(tracked.x, tracked.y);
        mouse.show();
    }
}

void endCancelled() {
    toolkit::screen().restoreScreen();
    toolkit::mouse().waitRelease();
}

int dragRectangle(int& x1, int& y1, int& x2, int& y2) {
    toolkit::Mouse& mouse = toolkit::mouse();
    toolkit::GraphicsScreen& screen = toolkit::screen();
    // Taken once, so the size survives each move: corners (10, 20) and (50, 40) moved to (100, 60)
    // give (140, 80).
    const int width = x2 - x1;
    const int height = y2 - y1;
    mouse.waitRelease();
    mouse.setPosition(x1, y1);
    int trackedX = x1;
    int trackedY = y1;
    int button = 0;
    for (;;) {
        toolkit::updateReadout(x1, y1);
        mouse.show();
        button = toolkit::waitMoveOrClick(trackedX, trackedY);
        // Leaves before the tracked point is copied, so a click without a move returns the
        // coordinates passed in.
        if (button != 0) break;
        host::delay(kRepaintPauseMs);
        mouse.hide();
        screen.restoreScreen();
        x1 = trackedX;
        y1 = trackedY;
        x2 = x1 + width;
        y2 = y1 + height;
        bgi::rectangle(x1, y1, x2, y2);
    }
    mouse.hide();
    screen.restoreScreen();
    return button;
}

int dragOutline(Point& corner, int width, int height, const Preview& afterMove) {
    toolkit::Mouse& mouse = toolkit::mouse();
    toolkit::GraphicsScreen& screen = toolkit::screen();
    int button = 0;
    for (;;) {
        mouse.show();
        // The wait writes straight into `corner`, so it can change on a right click too;
        // dragRectangle keeps a separate tracked point instead.
        button = toolkit::waitMoveOrClick(corner.x, corner.y);
        if (button != 0) break;
        host::delay(kRepaintPauseMs);
        mouse.hide();
        screen.restoreScreen();
        bgi::rectangle(corner.x, corner.y, corner.x + width, corner.y + height);
        afterMove(corner);
    }
    mouse.hide();
    screen.restoreScreen();
    return button;
}

}  // namespace tools
