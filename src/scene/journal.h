// The undo journal: every change to the scene table, grouped into the steps a
// user takes, kept with what is needed to reverse it and to make it again.
//
// The journal listens to the scene table (scene/table_changes.h): the table
// operations and storeCommand report every change, so every producer is
// covered; New File and loading announce the whole scene before they replace
// it. Changes are recorded only while a step is open (the main loop opens one
// around each command).
#pragma once

#include <cstddef>
#include <cstdint>

#include "scene/table_changes.h"

namespace scene::journal {

// Kept at most: the oldest steps go first.
constexpr size_t kMaxSteps = 1000;
constexpr size_t kMaxBytes = 64u << 20;

void beginStep();
// Closes the open step; a step without changes is dropped.
void endStep();
// Forgets the changes of the open step, which must have left the scene as it
// found it (a record appended and deleted again), so no empty step is kept.
void dropOpenChanges();
// Forgets every step (a scene the user cannot go back from, as at start-up).
void clear();

// Reverses the last step / makes the last undone step again. False when there
// is none (or the table could not be changed; the journal then keeps the step).
bool undo();
bool redo();
size_t undoSteps();
// Names the scene's state: the same value again after an undo back to it, a new
// value after any new step (a clear too). Compared with the value taken at a
// save, it tells whether the scene changed since.
uint64_t position();
size_t redoSteps();
size_t bytesHeld();

// The journal as the scene table's change listener, for the app to install.
TableChanges& changes();

// Before New File or a load: the whole scene as it is now.
void recordWholeScene();

}  // namespace scene::journal
