// Temporary-and-rename writes: see safe_write.h for the promises.
#include "platform/dos/safe_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace safe_write {

namespace {

std::string fileNameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Hidden, and named after the target, so a leftover is recognisable.
std::string temporaryPattern(const std::string& target) {
    std::string folder = folderOf(target);
    return (folder == "." && target.find('/') == std::string::npos ? std::string() : folder + "/") + "." +
           fileNameOf(target) + ".XXXXXX";
}

// Why an existing target may not be written: a folder, a regular file without
// write permission, or a file that is no output (a socket, a block device).
// Empty when it may. A symbolic link is not looked through: it is replaced, not
// written.
std::string refusalOf(const std::string& target) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) return {};
    if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
    if (S_ISREG(st.st_mode) && ::access(target.c_str(), W_OK) != 0) return std::strerror(errno);
    if (S_ISSOCK(st.st_mode)) return "is a socket, not a file to write";
    if (S_ISBLK(st.st_mode)) return "is a block device, not a file to write";
    return {};
}

// A character device or a FIFO is written where it is, also through a link
// (/dev/stdout): a file put in its place would take the device's name, and a
// reader of the FIFO would never see it.
bool writtenInPlace(const std::string& target) {
    struct stat st {};
    return ::stat(target.c_str(), &st) == 0 && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode));
}

// The permissions (and owner) the new file gets: the old regular file's, else
// what a new file gets under the umask.
void takeOverAttributes(int fd, const std::string& target) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
            // Only root may give a file away; the owner then stays the writer.
        }
        ::fchmod(fd, st.st_mode & 07777);
        return;
    }
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Copies a regular target's bytes into fd; a missing target is empty. Any
// other kind of file has no old contents to keep.
bool copyOldContents(const std::string& target, int fd) {
    int old = ::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (old < 0) return errno == ENOENT || errno == ELOOP;
    struct stat st {};
    bool ok = ::fstat(old, &st) == 0;
    char buffer[1 << 16];
    while (ok && S_ISREG(st.st_mode)) {
        ssize_t n = ::read(old, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = writeAll(fd, buffer, static_cast<size_t>(n));
    }
    int saved = errno;
    ::close(old);
    errno = saved;
    return ok;
}

// The rename reaches the disk with the folder's entry.
void syncFolder(const std::string& path) {
    int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A second name for the old target, so it can be put back; empty when there is
// no old target or the file system has no hard links.
std::string keepOldTarget(const std::string& target) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) return {};
    std::string keep = temporaryPattern(target);
    int fd = ::mkstemp(keep.data());
    if (fd < 0) return {};
    ::close(fd);
    // rename, not link+unlink of the reserved name: it replaces the empty file
    // mkstemp made in one step, and never follows what target is.
    if (::link(target.c_str(), (keep + ".old").c_str()) != 0) {
        ::unlink(keep.c_str());
        return {};
    }
    ::rename((keep + ".old").c_str(), keep.c_str());
    return keep;
}

}  // namespace

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

namespace {

constexpr size_t kRandomPart = 6;  // mkstemp's XXXXXX

// The target a temporary's name stands for ("." NAME "." XXXXXX, and ".old"
// after it while a replaced target is kept); empty when it is no temporary.
std::string_view targetOfTemporary(std::string_view name) {
    if (name.size() > 4 && name.substr(name.size() - 4) == ".old") name.remove_suffix(4);
    if (name.size() < kRandomPart + 3 || name[0] != '.' || name[name.size() - kRandomPart - 1] != '.') return {};
    for (char c : name.substr(name.size() - kRandomPart))
        if (!std::isalnum(static_cast<unsigned char>(c))) return {};
    return name.substr(1, name.size() - kRandomPart - 2);
}

}  // namespace

void removeLeftTemporaries(const std::string& folder, bool (*ownTarget)(std::string_view name), int quietSeconds) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view target = targetOfTemporary(entry->d_name);
        if (target.empty() || !ownTarget(target)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::getuid() || now - st.st_mtime < quietSeconds)
            continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

ReplacementFile::~ReplacementFile() { discard(); }

bool ReplacementFile::fail(WriteFailure* failure, int error) {
    if (failure) {
        failure->file = target_;
        failure->reason = std::strerror(error);
    }
    return false;
}

bool ReplacementFile::open(const std::string& target, WriteFailure* failure, Start start, Flush flush) {
    discard();
    target_ = target;
    flush_ = flush;
    firstError_ = 0;
    committed_ = inPlace_ = false;
    flushed_ = handedOut_ = false;
    if (failure) failure->stage = WriteFailure::Stage::Open;
    if (target.empty()) return fail(failure, ENOENT);
    if (std::string refusal = refusalOf(target); !refusal.empty()) {
        if (failure) {
            failure->file = target_;
            failure->reason = refusal;
        }
        return false;
    }
    if (writtenInPlace(target)) {
        fd_ = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) return fail(failure, errno);
        // What was opened, not what was looked at: a file put there meanwhile
        // is replaced as any other.
        struct stat st {};
        if (::fstat(fd_, &st) == 0 && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))) {
            inPlace_ = true;
            if (failure) failure->stage = WriteFailure::Stage::Write;
            return true;
        }
        ::close(fd_);
        fd_ = -1;
    }
    std::string pattern = temporaryPattern(target);
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return fail(failure, errno);
    fd_ = fd;
    temporary_ = pattern;
    takeOverAttributes(fd_, target);
    if (failure) failure->stage = WriteFailure::Stage::Write;
    if (start == Start::WithOldContents && !copyOldContents(target, fd_)) {
        int error = errno;
        discard();
        return fail(failure, error);
    }
    return true;
}

bool ReplacementFile::write(std::string_view bytes) {
    if (fd_ < 0 || committed_) return false;
    if (firstError_) return false;
    flushed_ = false;
    if (!writeAll(fd_, bytes.data(), bytes.size())) firstError_ = errno;
    return firstError_ == 0;
}

bool ReplacementFile::complete(WriteFailure* failure) {
    if (failure) failure->stage = WriteFailure::Stage::Write;
    if (fd_ < 0) return fail(failure, EBADF);
    if (inPlace_) return firstError_ ? fail(failure, firstError_) : true;  // nothing to flush to a disk
    if (flushed_ && !handedOut_ && !firstError_) return true;  // a second flush would write nothing
    if (!firstError_ && flush_ == Flush::ToDisk && ::fsync(fd_) != 0) firstError_ = errno;
    if (firstError_) return fail(failure, firstError_);
    flushed_ = true;
    return true;
}

bool ReplacementFile::commit(WriteFailure* failure) {
    if (!complete(failure)) return false;
    if (inPlace_) {
        committed_ = true;
        return true;
    }
    if (flush_ == Flush::Skip) {
        const int closed = ::close(fd_);
        fd_ = -1;
        if (closed != 0) return fail(failure, errno);
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) return fail(failure, errno);
    committed_ = true;
    if (flush_ == Flush::ToDisk) syncFolder(target_);
    return true;
}

int ReplacementFile::releaseDescriptor() {
    if (!committed_) return -1;
    int fd = fd_;
    fd_ = -1;
    return fd;
}

void ReplacementFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool writeWholeFile(const std::string& target, std::string_view bytes, WriteFailure* failure, Flush flush) {
    ReplacementFile file;
    if (!file.open(target, failure, Start::Empty, flush)) return false;
    file.write(bytes);  // a failure here is reported by commit
    return file.commit(failure);
}

bool commitTogether(const std::vector<ReplacementFile*>& files, WriteFailure* failure) {
    for (ReplacementFile* file : files)
        if (!file->complete(failure)) return false;
    std::vector<std::string> kept;
    std::vector<bool> existed;
    for (ReplacementFile* file : files) {
        struct stat st {};
        existed.push_back(::lstat(file->target().c_str(), &st) == 0);
        kept.push_back(file->inPlace() ? std::string() : keepOldTarget(file->target()));
    }
    bool renamed = true;
    size_t done = 0;
    for (; done < files.size() && renamed; ++done) renamed = files[done]->commit(failure);
    if (!renamed) {
        // The ones renamed before the failure go back to what they were.
        for (size_t i = 0; i + 1 < done; ++i) {
            if (!kept[i].empty()) ::rename(kept[i].c_str(), files[i]->target().c_str());
            else if (!existed[i]) ::unlink(files[i]->target().c_str());
            kept[i].clear();
        }
    }
    for (const std::string& keep : kept)
        if (!keep.empty()) ::unlink(keep.c_str());
    return renamed;
}

}  // namespace safe_write
