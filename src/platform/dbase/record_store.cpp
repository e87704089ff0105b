/*
 * Keeps fixed-length records in pieces filled in order, so a record's number alone gives its piece
 * and offset. Appending adds a piece when the count reaches the capacity, reading from a file goes
 * straight into the pieces, and truncating drops those past the last kept record. reset fixes the
 * record length the other calls work with.
 */
#include "platform/dbase/record_store.h"

#include <algorithm>
#include <cstring>

#include "platform/dbase/dbase_library.h"

namespace dbase::detail {

void RecordStore::assign(const std::string& records) {
    reset(length_);
    // A tail shorter than one record is left out: 25 bytes at length 10 give two records.
    for (size_t at = 0; at + length_ <= records.size(); at += length_) append(records.data() + at);
}

void PlainRecords::reset(size_t recordLength) {
    length_ = std::max<size_t>(recordLength, 1);
    perFirst_ = static_cast<uint32_t>(std::max<size_t>(kFirstPieceBytes / length_, 1));
    perPiece_ = static_cast<uint32_t>(std::max<size_t>(kPieceBytes / length_, 1));
    count_ = 0;
    pieces_.clear();
}

uint32_t PlainRecords::capacity() const {
    return pieces_.empty() ? 0 : recordsThrough(pieces_.size() - 1);
}

// Its piece size at most, unless one record is longer.
void PlainRecords::addPiece() { pieces_.push_back(newPiece(nextPieceRecords() * length_, !pieces_.empty())); }

void PlainRecords::append(const char* record) {
    if (count_ == capacity()) addPiece();
    ++count_;
    std::memcpy(slot(count_), record, length_);
}

// memmove, as the new bytes may be this store's own, got from at().
void PlainRecords::replace(uint32_t n, const char* record) { std::memmove(slot(n), record, length_); }

void PlainRecords::collectRuns(uint32_t first, uint32_t last, std::vector<iovec>* runs) const {
    for (uint32_t n = first; n <= last && n != 0;) {
        const uint32_t end = std::min(last, lastInPiece(n));
        runs->push_back({const_cast<char*>(at(n)), static_cast<size_t>(end - n + 1) * length_});
        n = end + 1;  // 0 past the largest record number ends the loop
    }
}

void PlainRecords::truncate(uint32_t count) {
    if (count >= count_) return;
    count_ = count;
    pieces_.resize(count_ == 0 ? 0 : pieceOf(count_) + 1);
}

bool PlainRecords::read(int fd, off_t offset, uint32_t count) {
    reset(length_);
    while (count_ < count) {
        // The last read may fill its piece in part; append then goes on in the rest of it.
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
