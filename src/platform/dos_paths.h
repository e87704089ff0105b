// DOS habits on a Linux file system: backslashes and drive letters in names the
// user types or QUORVA.DAT holds, and file names matched without regard to case.
#pragma once

#include <string>

namespace dos {

// A DOS-style path as a host path: "C:\RIP\DEMO.RIP" -> "/RIP/DEMO.RIP". The
// drive letter is dropped (drives do not exist here) and backslashes become "/".
std::string toHostPath(const std::string& dosPath);

// The host path under which `path` exists: the path itself when it exists as
// given, else the path whose parts match it without regard to letter case.
// Returns the empty string when no such file or folder exists.
std::string findNoCase(const std::string& path);

// The host path to create or replace for `path`: an existing file whose name
// matches without regard to case, else the path itself with its folder part
// looked up without regard to case (the file name kept as given).
std::string targetNoCase(const std::string& path);

}  // namespace dos
