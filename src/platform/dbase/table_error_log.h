// Where the table library reports its errors: one line per error appended to a
// log file (QUORVA.ERR for the editor), never shown to the user.
#pragma once

#include <string>

namespace dbase {

// Later errors are appended to this file. A relative path is taken from the
// current folder at the time of the call. An empty path turns logging off.
void setErrorLog(const std::string& path);
const std::string& errorLogPath();

// The reason of the latest error, logged or not: what a caller that must tell
// the user about a failed change shows.
const std::string& lastErrorReason();

// Appends "YYYY-MM-DD HH:MM:SS operation file: reason".
void logError(const std::string& operation, const std::string& file, const std::string& reason);

// "file: reason" of the first error logged since forgetErrors (kept with
// logging off too): the cause rather than what failed after it, so a caller
// that must tell the user why a table operation failed can.
const std::string& firstError();
// The reason alone of that first error.
const std::string& firstErrorReason();
void forgetErrors();

}  // namespace dbase
