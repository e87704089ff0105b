// Saving the scene from the editor: the name prompt and the message box of a
// save on the screen.
#pragma once

#include <string>

namespace app {

// rip::saveRipFile with its prompt and message box over the saved screen (F3,
// Ctrl-X). Returns 1 when the file was written or the scene holds no record;
// `savedName` then gets the name written under (empty for no record).
int saveRipFileOnScreen(const std::string& name, std::string* savedName = nullptr);

}  // namespace app
