#include "app/file_commands.h"

#include <cstdio>
#include <string>

#include "app/app_state.h"
#include "app/save_dialogs.h"
#include "app/unsaved_changes.h"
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
    if (!mayLeaveScene()) return;
    scene::announceWholeSceneReplacement();  // New File can be undone
    scene::closeTable();
    scene::deleteTable();
    scene::clearTrailer();
    scene::createTable();
    scene::openTable();
    bgi::cleardevice();
    render::resetRipDefaults();
    currentFileName.clear();  // a new scene has no name yet: F3 must not overwrite the old file
    noteSceneSaved();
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

namespace {

// The save of F3 and Ctrl-X: the scene is then known under the name it was
// written to. Returns 0 when nothing was written.
int saveUnderItsName() {
    std::string savedName;
    const int saved = saveRipFileOnScreen(currentFileName, &savedName);
    if (saved == 0) return 0;
    if (!savedName.empty()) {
        currentFileName = savedName;
        noteSceneSaved();
    }
    return saved;
}

}  // namespace

void saveFile() { saveUnderItsName(); }

void saveAndExit() {
    if (saveUnderItsName() != 0) exitWanted = true;
}

void exitEditor() {
    if (mayLeaveScene()) exitWanted = true;
}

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
