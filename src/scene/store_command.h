// storeCommand, and its append for a command read from a file: the ways a
// command enters the scene table.
#pragma once

#include <string_view>

#include "scene/command_kinds.h"
#include "scene/command_record.h"

namespace scene {

// storeCommand (mode 0 append / 256 replace currentRecord). The kind picks the
// description. Returns 1 when the record was written, -1 when not (the reason is
// in the error log).
constexpr int kAppend = 0;
constexpr int kReplace = 256;
int storeCommand(CommandKind kind, int mode);
// storeCommand's append for a command read from a file: its cells (described
// here) and its text parameter. The current record is left as it was.
int appendCommandCells(CommandKind kind, CommandCells& cells, std::string_view longText);

// While one lives, appendCommandCells leaves the description blank: for runs
// that never show one (convert, render), where describing is a fifth of the
// work of reading a scene.
class NoDescriptions {
public:
    NoDescriptions();
    ~NoDescriptions();
    NoDescriptions(const NoDescriptions&) = delete;
    NoDescriptions& operator=(const NoDescriptions&) = delete;

private:
    bool before_;
};

}  // namespace scene
