#include "app/main_loop.h"

#include "app/app_state.h"
#include "app/command_keys.h"
#include "app/file_commands.h"
#include "app/status_strip.h"
#include "app/unsaved_changes.h"
#include "menu/menu_bar.h"
#include "platform/host/host.h"
#include "platform/host/key_codes.h"
#include "render/drawing_state.h"
#include "scene/command_record.h"
#include "scene/journal.h"
#include "toolkit/activity.h"
#include "toolkit/pointer_waits.h"
#include "toolkit/screen_objects.h"

namespace app {

namespace {

bool isMenuRequest(uint16_t code) {
    // A right click arrives as Escape with the right button still in `buttons`;
    // the Escape key itself opens nothing.
    return code == keys::kF1 ||
           (code == keys::kEscape && toolkit::currentMouse &&
            toolkit::currentMouse->buttons() == toolkit::kRightButton);
}

uint16_t openMenu() {
    toolkit::Mouse& mouse = toolkit::mouse();
    mouse.waitRelease();
    render::saveGraphicsState();
    const toolkit::Activity activity("menu");
    uint16_t code = menu::runMenu();
    render::restoreGraphicsState();
    return code;
}

void updateTitle() {
    static std::string shown;
    std::string title = windowTitle();
    if (title != shown) {
        host::setTitle(title);
        shown = title;
    }
}

}  // namespace

namespace {
const CommandKey* lastDrawingTool = nullptr;

bool isCanvasClick(uint16_t code) {
    return code == keys::kEnter && toolkit::currentMouse && toolkit::currentMouse->buttons() == toolkit::kLeftButton;
}

// A left click outside any tool starts the last drawing tool with that click as
// its first point.
uint16_t repeatLastTool() {
    if (!lastDrawingTool) return 0;
    toolkit::queueClick(toolkit::currentMouse->x(), toolkit::currentMouse->y());
    return lastDrawingTool->code;
}
}  // namespace

void dispatchCommand(uint16_t code) {
    scene::clearRecord();
    const CommandKey* entry = findCommandKey(code);
    if (!entry || !entry->run) return;
    if (entry->drawingTool) lastDrawingTool = entry;
    // Whatever one command changes in the scene is one step to undo.
    scene::journal::beginStep();
    const toolkit::Activity activity(entry->command);
    entry->run();
    toolkit::dropQueuedClick();
    scene::journal::endStep();
    settleSavedScene();
}

int runMainLoop() {
    toolkit::Mouse& mouse = toolkit::mouse();
    uint16_t lastMenuResult = 0;
    uint16_t code = 0;
    bool waitForInput = true;
    for (;;) {
        if (waitForInput) {
            updateTitle();
            sampleStatus();
            code = static_cast<uint16_t>(mouse.waitKeyOrClick());
        }
        mouse.hide();
        if (isMenuRequest(code)) {
            code = openMenu();
            lastMenuResult = code;
        } else if (isCanvasClick(code)) {
            code = repeatLastTool();
        }
        dispatchCommand(code);
        if (exitRequested()) return runExitSequence();
        mouse.show();
        // A command chosen from the menu reopens the menu when it ends.
        waitForInput = lastMenuResult == 0;
        if (!waitForInput) code = keys::kF1;
    }
    return runExitSequence();
}

}  // namespace app
