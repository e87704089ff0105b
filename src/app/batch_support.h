// What the batch modes share: the one-line error report, the checks of their
// output names and a scene table of their own, held in memory.
#pragma once

#include <string>

namespace app {

// Prints "quorva: FILE: REASON" on stderr; returns the batch error exit code (1).
int failWith(const std::string& file, const std::string& reason);

// Why `output` may not be written by a run that reads `input`: it is the input
// file itself (the same file under any name). Empty when it may.
std::string outputRefusal(const std::string& input, const std::string& output);

// Flushes standard output; on a failure prints one line on stderr and returns
// the batch error exit code (1), else 0.
int finishStandardOutput();

// A scene table in memory, memos included, for the length of a batch run: it
// needs no folder, never touches an editor's table in the current folder,
// cannot fill a disk and leaves nothing behind, however the run ends.
class PrivateTable {
public:
    PrivateTable();
    ~PrivateTable() { remove(); }
    PrivateTable(const PrivateTable&) = delete;
    PrivateTable& operator=(const PrivateTable&) = delete;

    // Ends the table now (also on a fatal error).
    void remove();

private:
    bool active_ = true;
};

}  // namespace app
