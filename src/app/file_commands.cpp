#include "app/file_commands.h"

#include <cstdio>
#include <string>

#include "app/app_state.h"
#include "app/save_dialogs.h"
#include "platform/dos/dos_files.h"
#include "platform/bgi/graphics.h"
#include "platform/host/host.h"
#include "render/drawing_state.h"
#include "render/redraw.h"
#include "scene/scene_table.h"
#include "scene/table_lock.h"
#include "scene/journal.h"
#include "scene/scene_trailer.h"
#include "toolkit/message_box.h"
#include "toolkit/screen_objects.h"

namespace app {

namespace {
bool exitWanted = false;
}  // namespace

bool exitRequested() { return exitWanted; }

void newFile() {
    scene::announceWholeSceneReplacement();  // New File can be undone
    scene::closeTable();
    scene::deleteTable();
    scene::clearTrailer();
    scene::createTable();
    scene::openTable();
    bgi::cleardevice();
    render::resetRipDefaults();
}

void undoChange() {
    if (!scene::journal::undo()) {
        host::beep();
        return;
    }
    render::redrawScene(0);
}

void redoChange() {
    if (!scene::journal::redo()) {
        host::beep();
        return;
    }
    render::redrawScene(0);
}

void shellToDos() {
    bgi::restorecrtmode();
    host::hideWindow();
    std::string error;
    int status = dos::runShell(&error);
    host::showWindow();
    int driver = bgi::EGA, mode = bgi::EGAHI;
    bgi::initgraph(&driver, &mode, "");
    render::redrawScene(0);
    if (status < 0) {
        // No terminal to hand over (started from a desktop): say so over the scene.
        toolkit::messageBox("Shell to DOS needs a terminal: " + error);
    }
}

void saveFile() { saveRipFileOnScreen(currentFileName); }

void saveAndExit() {
    if (saveRipFileOnScreen(currentFileName) != 0) exitWanted = true;
}

void exitEditor() { exitWanted = true; }

void redrawRun() { render::redrawScene(0); }

void redrawStepwise() { render::redrawScene(-1); }

int runExitSequence() {
    toolkit::mouse().hide();
    scene::closeTable();
    scene::deleteTable();
    scene::stopTableLibrary();
    scene::unlockTableFolder();
    scene::current().longText.clear();
    bgi::cleardevice();
    bgi::restorecrtmode();
    return 0;
}

}  // namespace app
