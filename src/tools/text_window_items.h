// The Windows menu's commands besides the setup dialog: the text window's
// corners dragged, its inside erased, the window switched off, both windows
// reset, and the zoom view on the last icon placed.
#pragma once

namespace tools {

void resizeTextWindow();   // Ctrl-R: drag the two corners, stores w
void clearTextWindow();    // Ctrl-B: stores e
void disableTextWindow();  // Ctrl-U: stores w with all corners 0
void resetAllWindows();    // Ctrl-A: stores *
void zoomLastIcon();       // Alt-Z: the zoom view at 4x on the last icon or icon button

}  // namespace tools
