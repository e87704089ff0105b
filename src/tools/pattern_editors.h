// The editors of the two user patterns: the line pattern's sixteen bits with
// its thickness, and the fill pattern's eight rows of eight pixels, with the
// pattern files the fill pattern is loaded from and saved to.
#pragma once

namespace tools {

void linePatternEditor();  // Ctrl-F5: stores = with the user line style
void fillPatternEditor();  // F4: stores s with the rows and the fill colour
void loadFillPattern();    // Ctrl-F2: a pattern file, stored as s
void saveFillPattern();    // Ctrl-F3: the user fill pattern in force, to a named file

}  // namespace tools
