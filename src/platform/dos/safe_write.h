// Writing files so that nothing is lost and nothing foreign is overwritten: every
// file goes to a fresh temporary beside its target and is renamed over it only
// when complete.
//
// Every file the program writes (saves and backups, PNGs, scene tables, button
// designs, print files) goes through here:
//   - the temporary is made with mkstemp in the target's folder, so a name
//     planted by someone else (a symbolic link, a FIFO) is never opened;
//   - the bytes are flushed to the disk (fsync) before the rename, so the target
//     holds either its old contents or the whole new contents, even after a
//     crash or on a full disk; files the program remakes at will (pictures)
//     may skip the flush, which costs more than making them: a write error,
//     a full disk included, still fails them before the rename;
//   - a target that is a symbolic link is replaced by the new file, never
//     followed (unless it leads to a device or a FIFO, below); an existing
//     regular target keeps its permissions (and its owner where the process
//     may set it);
//   - an existing target that may not be written (read-only, a folder) is
//     refused, as an open for writing would be, and so is one that is no
//     output file (a socket, a block device);
//   - a target that is a character device or a FIFO, or a link to one
//     (/dev/null, /dev/stdout, a pipe), is written directly, in place: there is
//     no temporary and nothing is renamed.
//
// A whole file at once:
//     safe_write::WriteFailure failure;
//     if (!safe_write::writeWholeFile(path, bytes, &failure)) report(failure.text());
// Piece by piece, or several files that must change together:
//     safe_write::ReplacementFile file;
//     if (!file.open(path, &failure) || !file.write(part) || !file.commit(&failure)) ...
//     safe_write::commitTogether({&table, &memo}, &failure);
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace safe_write {

// Why a write failed: the file concerned and the system's reason.
struct WriteFailure {
    enum class Stage { Open, Write };
    Stage stage = Stage::Write;  // Open: nothing was written (the target refused, no temporary)
    std::string file;
    std::string reason;
    std::string text() const { return file + ": " + reason; }
};

// What a new temporary starts with.
enum class Start { Empty, WithOldContents };

// Whether the new contents are flushed to the disk before the rename.
enum class Flush { ToDisk, Skip };

// The new contents of one file, held in a temporary beside it until commit.
// Dropped without commit, the temporary is removed and the target is untouched.
class ReplacementFile {
public:
    ReplacementFile() = default;
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Makes the temporary. WithOldContents copies the target's current bytes in
    // first (an append that never harms the old file); a missing target counts
    // as empty.
    bool open(const std::string& target, WriteFailure* failure, Start start = Start::Empty,
              Flush flush = Flush::ToDisk);
    // Appends bytes; after a failure every later write fails too and commit
    // reports the first reason.
    bool write(std::string_view bytes);
    // Flushes the temporary to the disk; false with the first reason when any
    // write failed. commit does this too, unless nothing was written since.
    bool complete(WriteFailure* failure);
    // The temporary's descriptor, for writers that need one (positioned writes).
    // Their writes are not seen here, so the temporary is flushed at every
    // complete from then on.
    int descriptor() {
        handedOut_ = true;
        return fd_;
    }
    // Flushes the temporary and renames it over the target. The descriptor
    // stays open (now the target's) until close or destruction; unflushed, it
    // is closed before the rename, as its close may be what reports an error.
    bool commit(WriteFailure* failure);
    // Gives up the descriptor to the caller (who closes it); after commit only.
    int releaseDescriptor();

    const std::string& target() const { return target_; }
    // Whether the target is written directly (a device or a FIFO).
    bool inPlace() const { return inPlace_; }
    const std::string& temporary() const { return temporary_; }

private:
    bool fail(WriteFailure* failure, int error);
    void discard();

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    int firstError_ = 0;
    bool committed_ = false;
    bool inPlace_ = false;    // writing the target itself
    bool flushed_ = false;    // on the disk as it stands: no write since the last flush
    bool handedOut_ = false;  // the descriptor was given out
    Flush flush_ = Flush::ToDisk;
};

// Replaces `target` by `bytes`.
bool writeWholeFile(const std::string& target, std::string_view bytes, WriteFailure* failure,
                    Flush flush = Flush::ToDisk);

// Several opened files (a table and its memo) replaced together: all are
// flushed first, then renamed one after the other; when a rename fails, the
// ones already renamed get their old contents back, so either all old files or
// all new files are there.
bool commitTogether(const std::vector<ReplacementFile*>& files, WriteFailure* failure);

// The folder part of a path ("." for a bare name), where its temporary goes.
std::string folderOf(const std::string& path);

// Removes the temporaries a killed run left in `folder`: this user's regular
// files named as the temporaries of targets `ownTarget` accepts (a hidden copy
// of the target's name with a random suffix), untouched for `quietSeconds` so
// that a run still writing one keeps it. Nothing is said about them.
void removeLeftTemporaries(const std::string& folder, bool (*ownTarget)(std::string_view name), int quietSeconds);

}  // namespace safe_write
