// Only one editor may keep its scene table in a folder. The lock is held on the
// table folder itself, so it lasts while QUORVA.DBF is deleted and made anew.
#pragma once

#include <string>

namespace scene {

// lockTableFolder fails (with a one-line message) while another process holds it.
bool lockTableFolder(std::string* error);
void unlockTableFolder();
// The same lock on any folder (for a batch run that writes a table there): the
// locked descriptor, to be closed to let go; -1 with a one-line message while
// an editor holds the folder or it cannot be opened.
int lockFolder(const std::string& folder, std::string* error);

}  // namespace scene
