// Plain text in a scene: text data records (and everything after No More) written
// character by character into the text window, with the display codes that BBS
// text carries (@hh@ colours, @PAUSE@, @CLS@, @NOPAUSE@, @BBS@, Ctrl-T and Ctrl-R).
#pragma once

#include <string>

namespace render {

void showTextData(const std::string& text);

// The text with its first @BBS@ replaced by the board name of QUORVA.DAT, when the
// text holds "@BBS@" and the setting exists (the Text XY command).
std::string withBbsName(const std::string& text);

}  // namespace render
