// The redraw engine: replays the scene table record by record on the screen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/dos/read_once_buffer.h"
#include "scene/command_record.h"

namespace render {

// step 0 draws the whole scene; any other value waits for a key before each record
// (F10 then draws the rest without waiting).
void redrawScene(int16_t step);

// The whole scene drawn as step 0 draws it, with `afterRecord` run after each
// record with its number.
void redrawWatching(const std::function<void(int32_t)>& afterRecord);

// A scene file's commands drawn as they are read, as redrawScene(0) draws the
// table they would fill: for runs that draw a scene once and keep nothing of it.
void drawRipRead(dos::ReadOnceBuffer& bytes);

// Performs the command of a record as the redraw does: its executor while RIP
// is active, else its text shown as text data.
void executeRecord(const scene::CommandRecord& record);

// A graphics error during a redraw ends the program. The reporter prints the
// message (it may add context, such as a batch mode's file name); the default
// prints it on stderr.
using FatalErrorReporter = std::function<void(const std::string& message)>;
void setFatalErrorReporter(FatalErrorReporter reporter);
// Closes the graphics system and the scene table (which stays on disk), reports,
// and exits with code 1.
[[noreturn]] void endWithGraphicsError(const std::string& reason, int32_t recordNumber);

}  // namespace render
