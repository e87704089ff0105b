// Whether the scene changed since it was loaded or saved, told by the undo
// journal's position, and the question asked before a changed scene is left.
#pragma once

#include <string>

namespace app {

// The scene as it stands once the running command's step has ended is the
// saved one (a save, a load, New File).
void noteSceneSaved();
// A scene that was never saved as it stands (one recovered after a crash).
void noteSceneUnsaved();
// Called after each command's step: takes the position noteSceneSaved asked for.
void settleSavedScene();
bool sceneChanged();

// True when the scene may be left: it has no unsaved changes, or the user
// answered Yes to "The scene has changes that are not saved. Leave it?".
bool mayLeaveScene();

// The window title: the file name, with " *" while the scene has unsaved changes.
std::string windowTitle();

}  // namespace app
