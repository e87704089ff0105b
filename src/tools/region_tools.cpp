#include "tools/region_tools.h"

#include "platform/bgi/graphics.h"
#include "scene/command_record.h"
#include "toolkit/message_box.h"
#include "toolkit/screen_objects.h"
#include "tools/append_command.h"
#include "tools/pointer_tracking.h"

namespace tools {

namespace {

// An image of 64 KB or more is one getimage refuses, and so the copy.
bool copyable(Point first, Point last) { return bgi::imagesize(first.x, first.y, last.x, last.y) < 0xFFFF; }

// The destination row: the region's outline follows the pointer up and down
// from where the region stands. False after a right click.
bool takeDestination(Point first, Point last, int& destination) {
    toolkit::Mouse& mouse = toolkit::mouse();
    const int height = last.y - first.y;
    toolkit::screen().saveScreen();
    mouse.setPosition(first.x, first.y);
    mouse.show();
    const Preview outline = [&](Point p) { bgi::rectangle(first.x, p.y, last.x, p.y + height); };
    Point clicked;
    if (rubberBand(first, clicked, outline, DragReadout::On) != toolkit::kLeftButton) {
        endCancelled();
        return false;
    }
    toolkit::screen().restoreScreen();
    destination = clicked.y;
    return true;
}

}  // namespace

void moveRegion() {
    Point first, last;
    if (!takeRectangle(first, last)) return;
    toolkit::mouse().waitRelease();
    if (!copyable(first, last)) {
        toolkit::messageBox("The region is too large to move!");
        return;
    }
    int destination = 0;
    if (!takeDestination(first, last, destination)) return;
    scene::clearRecord();
    first = scenePoint(first);
    last = scenePoint(last);
    destination = scenePoint({first.x, destination}).y;
    appendAndDraw(scene::CommandKind::CopyRegion, {first.x, first.y, last.x, last.y, 0, destination});
    toolkit::mouse().waitRelease();
}

}  // namespace tools
