// The clipboard commands: a region copied onto it (Get Image), pasted from it
// in one of five modes (Put Image), emptied, and saved as an icon file.
#pragma once

namespace tools {

void copyToClipboard();     // g: drag a rectangle; stores 1C
void pasteFromClipboard();  // i: place the clipboard's outline, choose the mode; stores 1P
void destroyClipboard();    // Ctrl-W: the clipboard emptied, nothing stored
void saveClipboard();       // Ctrl-D: the clipboard written as an .ICN file

}  // namespace tools
