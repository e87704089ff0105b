#include "tools/text_window_items.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/bgi/graphics.h"
#include "platform/host/zoom_view.h"
#include "render/executors.h"
#include "render/redraw.h"
#include "render/render_state.h"
#include "render/text_window.h"
#include "scene/command_record.h"
#include "toolkit/message_box.h"
#include "toolkit/screen_objects.h"
#include "tools/append_command.h"
#include "tools/pointer_tracking.h"
#include "tools/tool_settings.h"

namespace tools {

namespace {

using scene::CommandKind;

constexpr int kLastIconZoom = 4;

// The frame of a window shown while its corners are dragged: as a redraw shows it.
void drawFrame(const render::TextWindow& window) {
    const bgi::Rect box = render::textWindowBox(window);
    bgi::linesettingstype saved;
    bgi::getlinesettings(&saved);
    const int colour = bgi::getcolor();
    bgi::setcolor(bgi::BLUE);
    bgi::setlinestyle(bgi::CENTER_LINE, 0, bgi::NORM_WIDTH);
    bgi::rectangle(box.x0, box.y0, box.x1, box.y1);
    bgi::setlinestyle(saved.linestyle, saved.upattern, saved.thickness);
    bgi::setcolor(colour);
}

// Corners are cells of the window's size; a size code of none counts pixels.
render::CellSize cellOf(const render::TextWindow& window) {
    return render::textCellSize(window.sizeCode).value_or(render::CellSize{1, 1});
}

// The cell under a pointer position, held to cells that lie wholly on the screen.
Point cellAt(Point pointer, render::CellSize cell) {
    const int lastCol = (bgi::getmaxx() + 1) / cell.width - 1;
    const int lastRow = (bgi::getmaxy() + 1) / cell.height - 1;
    return {std::clamp(pointer.x / cell.width, 0, lastCol), std::clamp(pointer.y / cell.height, 0, lastRow)};
}

void setCorners(render::TextWindow& window, Point first, Point last) {
    window.firstColumn = static_cast<int16_t>(std::min(first.x, last.x));
    window.firstRow = static_cast<int16_t>(std::min(first.y, last.y));
    window.lastColumn = static_cast<int16_t>(std::max(first.x, last.x));
    window.lastRow = static_cast<int16_t>(std::max(first.y, last.y));
}

// The corners being dragged, in cells, as the user placed them.
struct Corners {
    Point first, last;
};

// One corner follows the pointer from where it stands until a click; the other
// stays. The frame shown is the window the two corners span. False after a
// right click.
bool dragCorner(const render::TextWindow& window, Corners& corners, bool firstCorner) {
    const render::CellSize cell = cellOf(window);
    render::TextWindow shown = window;
    setCorners(shown, corners.first, corners.last);
    const bgi::Rect box = render::textWindowBox(shown);
    const Point start = firstCorner ? Point{box.x0, box.y0} : Point{box.x1, box.y1};
    Point& moving = firstCorner ? corners.first : corners.last;
    toolkit::Mouse& mouse = toolkit::mouse();
    mouse.setPosition(start.x, start.y);
    mouse.show();
    mouse.waitRelease();
    Point clicked;
    const Preview preview = [&](Point pointer) {
        Corners moved = corners;
        (firstCorner ? moved.first : moved.last) = cellAt(pointer, cell);
        setCorners(shown, moved.first, moved.last);
        drawFrame(shown);
    };
    if (rubberBand(start, clicked, preview, DragReadout::On) != toolkit::kLeftButton) return false;
    moving = cellAt(clicked, cell);
    return true;
}

// What a redraw would show after the stored window command: the executor runs
// it; when it moved or took away a frame that was shown, only a redraw of the
// scene can take the old frame off the screen.
void showStoredWindowCommand(CommandKind kind) {
    const render::TextWindow before = render::textWindow();
    render::executorFor(kind)(scene::current());
    const render::TextWindow& after = render::textWindow();
    const bool frameMoved = render::textWindowBox(before) != render::textWindowBox(after);
    if (before.active && (!after.active || frameMoved)) {
        render::redrawScene(0);
    } else if (after.active) {
        render::applyTextWindow(bgi::BLUE);
    }
}

void storeWindow(const render::TextWindow& window) {
    scene::CommandRecord& record = scene::current();
    record.parm[5] = std::to_string(window.wrap);
    record.parm[6] = std::to_string(window.sizeCode);
    appendCommand(CommandKind::TextWindow, {window.firstColumn, window.firstRow, window.lastColumn, window.lastRow});
}

}  // namespace

void resizeTextWindow() {
    toolkit::GraphicsScreen& screen = toolkit::screen();
    render::TextWindow window = render::textWindow();
    Corners corners{{window.firstColumn, window.firstRow}, {window.lastColumn, window.lastRow}};
    screen.saveScreen();
    drawFrame(window);
    const bool placed = dragCorner(window, corners, true) && dragCorner(window, corners, false);
    screen.restoreScreen();
    if (placed) {
        setCorners(window, corners.first, corners.last);
        storeWindow(window);
        showStoredWindowCommand(CommandKind::TextWindow);
    }
    toolkit::mouse().waitRelease();
}

void clearTextWindow() {
    appendCommand(CommandKind::EraseWindow, {});
    showStoredWindowCommand(CommandKind::EraseWindow);
}

void disableTextWindow() {
    render::TextWindow window = render::textWindow();
    window.firstColumn = window.firstRow = window.lastColumn = window.lastRow = 0;
    storeWindow(window);
    showStoredWindowCommand(CommandKind::TextWindow);
}

void resetAllWindows() {
    appendCommand(CommandKind::ResetWindows, {});
    showStoredWindowCommand(CommandKind::ResetWindows);
}

void zoomLastIcon() {
    if (!lastPlacedIcon) {
        toolkit::messageBox("No icon placed yet.");
        return;
    }
    const PlacedIcon& icon = *lastPlacedIcon;
    display::zoomOn((icon.x0 + icon.x1) / 2, (icon.y0 + icon.y1) / 2, kLastIconZoom);
}

}  // namespace tools
