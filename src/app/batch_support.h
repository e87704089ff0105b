// What the batch modes share: the one-line error report and a scene table of
// their own in a temporary folder.
#pragma once

#include <string>

namespace app {

// Prints "quorva: FILE: REASON" on stderr; returns the batch error exit code (1).
int failWith(const std::string& file, const std::string& reason);

// A scene table in a temporary folder of its own, deleted with the folder at the
// end, so a batch run never touches an editor's table in the current folder.
// SIGINT, SIGTERM and SIGHUP delete the folder too before they end the run.
class PrivateTable {
public:
    // Whether the table's files must hold the whole scene when it is closed
    // (--table copies them), or only its records in memory count.
    enum class Files { Discarded, Kept };
    explicit PrivateTable(Files files = Files::Discarded);
    ~PrivateTable() { remove(); }
    PrivateTable(const PrivateTable&) = delete;
    PrivateTable& operator=(const PrivateTable&) = delete;

    bool made() const { return !folder_.empty(); }
    // Why the folder could not be made (when !made()).
    const std::string& failure() const { return failure_; }
    const std::string& folder() const { return folder_; }
    // Closes and deletes the table and its folder now (also on a fatal error).
    void remove();

private:
    std::string folder_;
    std::string failure_;
};

}  // namespace app
