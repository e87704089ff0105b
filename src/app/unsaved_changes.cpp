/*
 * Decides whether the scene has unsaved changes by comparing the journal's position with the one
 * remembered at the last save or load. noteSceneSaved only sets a flag; dispatchCommand calls
 * settleSavedScene after closing the undo step, and the position is taken then.
 */
#include "app/unsaved_changes.h"

#include <cstdint>
#include <limits>

#include "app/app_state.h"
#include "platform/host/host.h"
#include "scene/journal.h"
#include "toolkit/question_box.h"
#include "toolkit/screen_objects.h"

namespace app {

namespace {

constexpr uint64_t kNeverSaved = std::numeric_limits<uint64_t>::max();
uint64_t savedPosition = kNeverSaved;
bool savePending = false;

constexpr toolkit::Question kLeaveQuestion{
    18, 10, 24, 69, 19, 12, "The scene has changes that are not saved. Leave it?", 22, toolkit::kYesNoButtons};

}  // namespace

void noteSceneSaved() { savePending = true; }

void noteSceneUnsaved() {
    // Also drops a pending save, which would otherwise mark the scene saved when the command ends.
    savePending = false;
    savedPosition = kNeverSaved;
}

void settleSavedScene() {
    if (!savePending) return;
    savePending = false;
    savedPosition = scene::journal::position();
}

bool sceneChanged() { return scene::journal::position() != savedPosition; }

// The pointer is hidden, as while any command runs.
bool mayLeaveScene() {
    if (!sceneChanged()) return true;
    toolkit::screen().saveScreen();
    const bool leave = toolkit::askQuestion(kLeaveQuestion) == toolkit::kAnswerYes;
    toolkit::screen().restoreScreen();
    // Keeps the answering click from reaching what follows.
    toolkit::mouse().waitRelease();
    return leave;
}

std::string windowTitle() { return host::titleForFile(currentFileName, sceneChanged()); }

}  // namespace app
