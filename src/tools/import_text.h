// Import Text (Alt-I): the lines of a text file placed as graphics text, one
// Text XY command per line, in the current font.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tools {

void importText();

// The lines of a text file as they are placed: a line feed ends a line (the
// last one needs none), carriage returns are dropped and Ctrl-Z ends the text;
// tabs become blanks up to the next multiple of eight columns; ANSI escape
// sequences and every other control byte are removed.
std::vector<std::string> importedLines(std::string_view bytes);

}  // namespace tools
