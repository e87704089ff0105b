// The prompt a file is named in before it is saved: a question over a line
// that starts with the folder the file goes to.
#pragma once

#include <optional>
#include <string>

namespace toolkit {

// Draws the prompt over the screen (not saved; the caller restores it) and lets
// the user edit `folder`. Nothing when no file name was given (an empty line,
// or only the folder, as Esc leaves it); else the name, with `extension` (".BUT")
// added when it holds no dot at all (a dot anywhere is taken as the user's).
std::optional<std::string> askNameToSave(const char* question, const std::string& folder, const char* extension);

}  // namespace toolkit
