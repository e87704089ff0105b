// Waiting for a key while a scene is drawn or loaded: single stepping, the
// @PAUSE@ box and the not-found box. Batch modes have nobody to press a key, so
// they switch every such wait to be answered at once.
#pragma once

#include <cstdint>

namespace toolkit {

void setAnswerWaitsAtOnce(bool atOnce);
bool answerWaitsAtOnce();

// bioskey(0); Enter at once when waits are answered at once.
uint16_t waitForKey();

// Waits `ms` while a message shows; a key (taken) or a new click (waited out
// until released) ends the wait sooner. True when the user ended it.
bool waitOrKeyOrClick(unsigned ms);
// The same without a time limit (at once when waits are answered at once).
void waitKeyOrNewClick();

// Writes one character to standard output (7 rings the bell).
void beep(char ch);

}  // namespace toolkit
