/*
 * Holds the process's open files in one list whose index is the handle, so a lookup is a range
 * check and a null check. Tables and memo files join through addOpenFile, are found again with
 * findOpenFile and leave through removeOpenFile, which writes waiting appends first. Handles on
 * the same file share one change count, and each compares it with the count it last saw to learn
 * that its memory is out of date. The transfer helpers repeat partial reads and writes until done
 * and leave the cause of a failure in errno for systemReason.
 */
#include "platform/dbase/dbase_library.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "platform/dbase/table_error_log.h"

namespace dbase {

namespace {
struct Library {
    int limit = kDefaultFileLimit;
    std::vector<std::unique_ptr<detail::OpenFile>> files;  // index = handle
    // At exit buffered appends still reach the files.
    ~Library() {
        for (auto& file : files)
            if (file) file->flush();
    }
};

Library& library() {
    static Library lib;
    return lib;
}

// Changes counted per file (device, inode), for every handle of the process.
// Map nodes stay put, so handles may keep pointers to their counts.
using FileKey = std::pair<dev_t, ino_t>;
uint64_t& changesOf(FileKey key) {
    static std::map<FileKey, uint64_t> changes;
    return changes[key];
}
// Until fstat succeeds, a count of its own.
uint64_t& unidentifiedChanges() {
    static uint64_t changes = 0;
    return changes;
}
}  // namespace

// A lower limit closes nothing; it only makes addOpenFile refuse until enough files are closed.
void startup(int maxFiles) { library().limit = maxFiles > 0 ? maxFiles : kDefaultFileLimit; }

void shutdown() {
    for (auto& file : library().files)
        if (file) file->flush();
    library().files.clear();
}

// Closed files leave empty slots, so the list's size is no count: after opening three files and
// closing handle 1 it has three slots and this returns 2.
int openFileCount() {
    int count = 0;
    for (const auto& f : library().files)
        if (f) ++count;
    return count;
}

bool setBuffered(int handle, bool on) {
    detail::OpenFile* file = detail::findOpenFile(handle, "set buffered");
    if (!file) return false;
    bool ok = on || file->appendsDeferred || file->flush();
    // Set even when the flush failed: the flag rules later appends, the result tells about the
    // earlier ones.
    file->buffered = on;
    return ok;
}

bool flush(int handle) {
    detail::OpenFile* file = detail::findOpenFile(handle, "flush");
    return file && file->flush();
}

namespace detail {

OpenFile::OpenFile(Kind kind, int fd, std::string path) : kind_(kind), fd_(fd), path_(std::move(path)) {
    identify();
}

OpenFile::~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
}

// A rebuilt file has another inode, so identify has to look up its count again.
void OpenFile::replaceDescriptor(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    identify();
}

void OpenFile::identify() {
    struct stat st {};
    if (fd_ < 0) changes_ = &ownChanges_;  // no other handle sees it
    else changes_ = ::fstat(fd_, &st) == 0 ? &changesOf({st.st_dev, st.st_ino}) : &unidentifiedChanges();
    noteLoaded();
}

bool OpenFile::changedElsewhere() const { return *changes_ != seenChanges_; }
// With two handles at count 4, a write through the first makes the count 5 and its own mark 5; the
// second still has 4 and so reloads.
void OpenFile::noteOwnWrite() { seenChanges_ = ++*changes_; }
void OpenFile::noteLoaded() { seenChanges_ = *changes_; }

void noteFileChanged(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) == 0) ++changesOf({st.st_dev, st.st_ino});
}

int addOpenFile(std::unique_ptr<OpenFile> file, const char* operation) {
    Library& lib = library();
    if (openFileCount() >= lib.limit) {
        logError(operation, file->path(), "too many open files (limit " + std::to_string(lib.limit) + ")");
        return -1;
    }
    for (size_t i = 0; i < lib.files.size(); ++i) {
        if (!lib.files[i]) {
            // The lowest free slot is taken again, so the number of a closed file may later mean
            // another file.
            lib.files[i] = std::move(file);
            return static_cast<int>(i);
        }
    }
    lib.files.push_back(std::move(file));
    return static_cast<int>(lib.files.size() - 1);
}

[[gnu::noinline, gnu::cold]] static OpenFile* badHandle(int handle, const char* operation) {
    logError(operation, "-", "bad handle " + std::to_string(handle));
    return nullptr;
}

OpenFile* findOpenFile(int handle, const char* operation) {
    Library& lib = library();
    if (handle < 0 || static_cast<size_t>(handle) >= lib.files.size() || !lib.files[handle])
        return badHandle(handle, operation);
    return lib.files[handle].get();
}

bool removeOpenFile(int handle, const char* operation) {
    OpenFile* file = findOpenFile(handle, operation);
    if (!file) return false;
    bool written = file->flush();
    // The slot stays, empty, because erasing it would shift the handles behind it.
    library().files[handle].reset();
    return written;
}

bool readAt(int fd, void* data, size_t size, off_t offset) {
    char* p = static_cast<char*>(data);
    while (size > 0) {
        ssize_t n = ::pread(fd, p, size, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // An end of file sets no errno; zero makes systemReason report it instead of some
            // older error.
            if (n == 0) errno = 0;
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
        offset += n;
    }
    return true;
}

bool writeAt(int fd, const void* data, size_t size, off_t offset) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::pwrite(fd, p, size, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
        offset += n;
    }
    return true;
}

bool writeAllAt(int fd, std::vector<iovec>& parts, off_t offset) {
    size_t next = 0;
    while (next < parts.size()) {
        const int count = static_cast<int>(std::min<size_t>(parts.size() - next, IOV_MAX));
        ssize_t n = ::pwritev(fd, parts.data() + next, count, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        offset += n;
        // Example: parts of 100, 50 and 1 bytes with 120 written. The first is used up, the second
        // moves on by 20 and keeps 30, and the next call starts there.
        for (size_t written = static_cast<size_t>(n); next < parts.size() && written > 0;) {
            iovec& part = parts[next];
            const size_t taken = std::min(written, part.iov_len);
            part.iov_base = static_cast<char*>(part.iov_base) + taken;
            part.iov_len -= taken;
            written -= taken;
            if (part.iov_len == 0) ++next;
        }
        while (next < parts.size() && parts[next].iov_len == 0) ++next;
    }
    return true;
}

std::string systemReason() { return errno ? std::strerror(errno) : "unexpected end of file"; }

}  // namespace detail
}  // namespace dbase
