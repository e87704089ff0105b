// Our dBASE III table and memo library: start / stop and the open-file handles
// shared by tables (dbase_table.h) and memo files (dbase_memo.h).
//
// Every operation works on a small integer handle. An error (bad handle, bad
// record or memo number, I/O failure) appends one line to the error log
// (table_error_log.h), is never shown, and leaves files and buffers untouched.
#pragma once

#include <sys/types.h>
#include <sys/uio.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dbase {

constexpr int kDefaultFileLimit = 20;

// Sets how many tables and memo files may be open at once. Until it is called
// the limit is kDefaultFileLimit.
void startup(int maxFiles);
// Closes every open table and memo file.
void shutdown();
int openFileCount();

// Buffered appends, for bulk loading: while on, appended records and new memos
// collect in memory (up to 256 KB) and reach the file, header included, in one
// write; any other operation on the file writes them out first. The file on
// disk stays a valid table throughout; what is still in memory is lost if the
// program dies. Turning it off writes everything out; false (logged) when that
// write failed, in which case the buffered appends are dropped. A table that
// defers its appends (dbase::deferAppends) writes them only as that says.
bool setBuffered(int handle, bool on);
bool flush(int handle);

namespace detail {

// One open file of the library.
// A table keeps its records in memory, a memo file the part of the file it
// read last. Several handles may be open on one file, so every write through a
// handle counts a change of that file, and a handle that has not seen the
// latest change reloads before it serves a read from memory.
class OpenFile {
public:
    enum class Kind { Table, Memo };
    OpenFile(Kind kind, int fd, std::string path);
    virtual ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    // What the handle is, asked for every record read or written.
    Kind kind() const { return kind_; }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    // After a file was rebuilt under the same name (pack).
    void replaceDescriptor(int fd);

    // Whether the file changed through another handle since this one last
    // loaded or wrote it.
    bool changedElsewhere() const;
    // After this handle wrote to the file / after it loaded what is on disk.
    void noteOwnWrite();
    void noteLoaded();

    bool buffered = false;
    // Appends wait in memory until the file is closed (dbase::deferAppends).
    bool appendsDeferred = false;
    // Writes buffered appends out; false (logged) when that failed.
    virtual bool flush() = 0;

    // Whether the file is held in memory only (no descriptor: nothing is
    // ever written or read back).
    bool inMemory() const { return fd_ < 0; }

private:
    void identify();

    Kind kind_;
    int fd_;
    std::string path_;
    uint64_t ownChanges_ = 0;  // the change count of a file in memory
    // The file's change count, shared by every handle on it (looked up once:
    // it is read for every record).
    uint64_t* changes_ = nullptr;
    uint64_t seenChanges_ = 0;
};

// Counts a change of the file behind fd, for the handles open on it (a file
// emptied and made anew under open handles).
void noteFileChanged(int fd);

// Takes ownership; returns the handle, or -1 (logged) when the limit is reached.
int addOpenFile(std::unique_ptr<OpenFile> file, const char* operation);
// The open file behind a handle, or nullptr (logged as a bad handle).
OpenFile* findOpenFile(int handle, const char* operation);
bool removeOpenFile(int handle, const char* operation);

// Whole-buffer positioned I/O; false on any failure or short transfer.
bool readAt(int fd, void* data, size_t size, off_t offset);
bool writeAt(int fd, const void* data, size_t size, off_t offset);
// The parts one after the other from offset on, in as few calls as the system
// takes; the parts are used up (changed) on the way.
bool writeAllAt(int fd, std::vector<iovec>& parts, off_t offset);
std::string systemReason();

}  // namespace detail
}  // namespace dbase
