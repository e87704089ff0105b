// The question the polygon tool asks before it draws: filled, outline or nothing.
#pragma once

namespace tools {

enum FillAnswer { kFillCancel = -1, kFillNo = 0, kFillYes = 1 };

// Draws the question over the screen (not saved; the caller restores it) and waits
// for a left click on one of its three buttons. The right button does not cancel.
FillAnswer askFill();

}  // namespace tools
