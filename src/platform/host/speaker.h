// The PC speaker as an SDL audio square wave. Only the window backend opens it;
// without an audio device every call is silently ignored.
#pragma once

namespace speaker {

// Opens the default audio device; false (and silence from then on) when none
// opens. setTone and beep open it on first use.
bool open();
void close();
bool isOpen();

void setTone(unsigned hz);  // 0 = silent
// A short tone on top of whatever plays, for the full keyboard buffer.
void beep();

}  // namespace speaker
