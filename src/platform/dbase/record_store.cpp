#include "platform/dbase/record_store.h"

#include <sys/mman.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/dbase/dbase_library.h"

namespace dbase::detail {

void RecordStore::FreePiece::operator()(char* piece) const { std::free(piece); }

void RecordStore::reset(size_t recordLength) {
    length_ = std::max<size_t>(recordLength, 1);
    perFirst_ = static_cast<uint32_t>(std::max<size_t>(kFirstPieceBytes / length_, 1));
    perPiece_ = static_cast<uint32_t>(std::max<size_t>(kPieceBytes / length_, 1));
    count_ = 0;
    pieces_.clear();
}

uint32_t RecordStore::capacity() const {
    return pieces_.empty() ? 0 : recordsThrough(pieces_.size() - 1);
}

// Left uninitialised: pages no record reached are never touched. Pieces after
// the first ask for huge pages.
void RecordStore::addPiece() {
    const bool large = !pieces_.empty();
    const size_t bytes = nextPieceRecords() * length_;  // its piece size at most, unless one record is longer
    void* piece = large ? std::aligned_alloc(kPieceBytes, (bytes + kPieceBytes - 1) / kPieceBytes * kPieceBytes)
                        : std::malloc(bytes);
    if (!piece) throw std::bad_alloc();
    if (large) ::madvise(piece, bytes, MADV_HUGEPAGE);
    pieces_.emplace_back(static_cast<char*>(piece));
}

void RecordStore::append(const char* record) {
    if (count_ == capacity()) addPiece();
    ++count_;
    std::memcpy(at(count_), record, length_);
}

void RecordStore::collectRuns(uint32_t first, uint32_t last, std::vector<iovec>* runs) const {
    for (uint32_t n = first; n <= last && n != 0;) {
        const uint32_t end = std::min(last, lastInPiece(n));
        runs->push_back({const_cast<char*>(at(n)), static_cast<size_t>(end - n + 1) * length_});
        n = end + 1;  // 0 past the largest record number ends the loop
    }
}

void RecordStore::truncate(uint32_t count) {
    if (count >= count_) return;
    count_ = count;
    pieces_.resize(count_ == 0 ? 0 : pieceOf(count_) + 1);
}

void RecordStore::assign(const std::string& records) {
    reset(length_);
    for (size_t at = 0; at + length_ <= records.size(); at += length_) append(records.data() + at);
}

bool RecordStore::read(int fd, off_t offset, uint32_t count) {
    reset(length_);
    while (count_ < count) {
        const uint32_t records = std::min(nextPieceRecords(), count - count_);
        addPiece();
        if (!readAt(fd, pieces_.back().get(), records * length_, offset)) {
            reset(length_);
            return false;
        }
        count_ += records;
        offset += static_cast<off_t>(records * length_);
    }
    return true;
}

}  // namespace dbase::detail
