// A message in a panel in the middle of the screen: one line, or a few cut at
// blanks when it is wider than the screen holds.
#pragma once

#include <string>

namespace toolkit {

// Shows the message over the saved screen, waits for a key (answered at once in
// batch runs) and takes the panel away again.
void messageBox(const std::string& text);

}  // namespace toolkit
