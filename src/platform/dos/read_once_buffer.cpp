#include "platform/dos/read_once_buffer.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace dos {

namespace {
constexpr size_t kPiece = 1 << 16;

// The rest of the file appended to `bytes`; false when a read failed.
bool appendRest(std::FILE* file, std::string* bytes) {
    char buffer[kPiece];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes->append(buffer, got);
    return !std::ferror(file);
}
}  // namespace

ReadOnceBuffer::~ReadOnceBuffer() {
    if (pages_) ::munmap(pages_, mapped_);
}

bool ReadOnceBuffer::read(std::FILE* file) {
    struct stat st {};
    const long at = std::ftell(file);
    if (::fstat(::fileno(file), &st) == 0 && S_ISREG(st.st_mode) && at >= 0 && st.st_size > at)
        return readInto(file, static_cast<size_t>(st.st_size - at));
    if (!appendRest(file, &copy_)) return false;
    bytes_ = copy_;
    return true;
}

bool ReadOnceBuffer::readFile(const std::string& path, std::string* reason) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        *reason = std::strerror(errno);
        return false;
    }
    errno = 0;
    const bool whole = read(file);
    const int error = errno;
    std::fclose(file);
    if (!whole) *reason = std::strerror(error ? error : EIO);
    return whole;
}

// Anonymous pages rather than a mapping of the file itself: a file cut short
// by another program while it is read must not take this one down.
bool ReadOnceBuffer::readInto(std::FILE* file, size_t size) {
    void* pages = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (pages == MAP_FAILED) {
        if (!appendRest(file, &copy_)) return false;
        bytes_ = copy_;
        return true;
    }
    pages_ = static_cast<char*>(pages);
    mapped_ = size;
    size_t got = 0;
    for (size_t n; got < size && (n = std::fread(pages_ + got, 1, size - got, file)) > 0;) got += n;
    if (std::ferror(file)) return false;
    const int more = got == size ? std::fgetc(file) : EOF;
    if (more == EOF) {
        bytes_ = std::string_view(pages_, got);
        return !std::ferror(file);
    }
    // The file grew while it was read: all of it goes to a copy.
    copy_.assign(pages_, got);
    copy_.push_back(static_cast<char>(more));
    ::munmap(pages_, mapped_);
    pages_ = nullptr;
    if (!appendRest(file, &copy_)) return false;
    bytes_ = copy_;
    return true;
}

void ReadOnceBuffer::passed(size_t offset) {
    if (!pages_) return;
    const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    const size_t upTo = std::min(offset, bytes_.size()) / page * page;
    if (upTo <= givenBack_) return;
    ::madvise(pages_ + givenBack_, upTo - givenBack_, MADV_DONTNEED);
    givenBack_ = upTo;
}

}  // namespace dos
