// The commands of the application shell: New File, Shell to DOS, save, redraw and exit.
#pragma once

namespace app {

void newFile();
// Undo and redo of the last change to the scene, then the scene redrawn; a beep
// when there is nothing to undo or redo.
void undoChange();     // Ctrl-Z, F9
void redoChange();     // Ctrl-Y, Shift-F9
void shellToDos();     // Alt-D
void saveFile();       // F3
void saveAndExit();    // Ctrl-X
void exitEditor();     // Alt-X
void redrawRun();      // F10
void redrawStepwise(); // Shift-F10

// Set by the commands that end the editor; the main loop stops after the command.
bool exitRequested();

// The exit sequence: hide the pointer, drop the scene table files, stop the table
// library, release the buffers, leave graphics. Returns the exit code (0).
int runExitSequence();

}  // namespace app
