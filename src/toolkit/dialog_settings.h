// Dialogs draw with their own settings whatever a scene set (XOR lines, dashed
// or thick lines, a viewport), and put the scene's back when they are done.
#pragma once

#include "platform/bgi/graphics.h"
#include "platform/bgi/saved_settings.h"

namespace toolkit {

// The line drawing a dialog relies on: copy mode, solid thin lines, the whole
// screen as viewport. Only these are put back; colours and fills are the
// caller's business.
class DialogLines {
public:
    DialogLines();
    ~DialogLines();
    DialogLines(const DialogLines&) = delete;
    DialogLines& operator=(const DialogLines&) = delete;

private:
    int writeMode_;
    int x_, y_;  // the current position: setting a viewport moves it
    bgi::linesettingstype line_;
    bgi::viewporttype viewport_;
};

// DialogLines and every other drawing setting (colour, fill, text style), all
// put back at the end.
class DialogSettings {
public:
    DialogSettings() = default;

private:
    bgi::SavedSettings saved_;
    DialogLines lines_;
};

}  // namespace toolkit
