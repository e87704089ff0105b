// Saving the scene as a .RIP file: the name prompt, ".RIP" appended, the backup,
// and a write that never destroys the existing file.
#pragma once

#include <string>

namespace rip {

enum class FileWrite { Done, CannotOpen, CannotWrite };

// Writes the scene of the open table to `hostPath` through a temporary file in
// the same folder, renamed over the target only when every byte was written.
// With `backupPath`, an existing target is first renamed to it (replacing an
// older backup). On failure `reason` gets the system's reason.
FileWrite writeRipFile(const std::string& hostPath, const std::string& backupPath = {},
                       std::string* reason = nullptr);

// A name without "." gets ".RIP".
std::string withRipExtension(const std::string& name);
// The name with everything from the last "." of its file name on replaced by
// ".BAK" (".BAK" appended when the file name has none).
std::string backupNameOf(const std::string& name);

// The dialogs of a save, so the steps can run without a screen.
class SaveDialogs {
public:
    virtual ~SaveDialogs() = default;
    // The name prompt on the proposed name; the edited name.
    virtual std::string askName(const std::string& proposed) = 0;
    // The message box: true when the user pressed Escape.
    virtual bool cancelAfter(const char* message) = 0;
};

// The message box texts.
constexpr const char* kCannotOpen = "File could not be opened!";
constexpr const char* kCannotWrite = "File could not be written!";

// Saves the scene of the open table. Returns 1 when the file was written or the
// scene holds no record, 0 when the user cancelled or the file could not be
// written. `name` (the current file name) is proposed and not changed.
int saveRipFile(const std::string& name, SaveDialogs& dialogs);

}  // namespace rip
