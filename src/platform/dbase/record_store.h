// The records of an open table in memory, in pieces: a growing table never
// copies what it holds, and memory is touched only where records stand.
#pragma once

#include <sys/types.h>
#include <sys/uio.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dbase::detail {

class RecordStore {
public:
    // The first piece is of ordinary pages, so a small table stays small; the
    // others are of the size of a huge page, so a large one gets few page faults.
    static constexpr size_t kFirstPieceBytes = 256 << 10;
    static constexpr size_t kPieceBytes = 2 << 20;

    // Empty, for records of this length.
    void reset(size_t recordLength);
    uint32_t count() const { return count_; }

    // Record n, counted from 1, at most count().
    char* at(uint32_t n) { return piece(n) + offsetInPiece(n); }
    const char* at(uint32_t n) const { return piece(n) + offsetInPiece(n); }

    void append(const char* record);
    // Records first .. last (at most count()) as the runs of bytes they lie in,
    // added to *runs: one run per piece they reach.
    void collectRuns(uint32_t first, uint32_t last, std::vector<iovec>* runs) const;
    // Keeps the first `count` records.
    void truncate(uint32_t count);
    // The records given one after the other.
    void assign(const std::string& records);
    // `count` records read from fd at `offset`; false (errno set) when the
    // read failed or fell short, with the store then empty.
    bool read(int fd, off_t offset, uint32_t count);

private:
    size_t pieceOf(uint32_t n) const { return n <= perFirst_ ? 0 : 1 + (n - 1 - perFirst_) / perPiece_; }
    char* piece(uint32_t n) const { return pieces_[pieceOf(n)].get(); }
    // Records pieces 0 .. p hold together.
    uint32_t recordsThrough(size_t p) const { return perFirst_ + static_cast<uint32_t>(p) * perPiece_; }
    // The number of the last record the piece of record n holds.
    uint32_t lastInPiece(uint32_t n) const { return recordsThrough(pieceOf(n)); }
    size_t offsetInPiece(uint32_t n) const {
        return (n <= perFirst_ ? n - 1 : (n - 1 - perFirst_) % perPiece_) * length_;
    }
    // Records the pieces made so far hold, and the next one will.
    uint32_t capacity() const;
    uint32_t nextPieceRecords() const { return pieces_.empty() ? perFirst_ : perPiece_; }
    void addPiece();

    size_t length_ = 1;
    uint32_t perFirst_ = 1;
    uint32_t perPiece_ = 1;
    uint32_t count_ = 0;
    struct FreePiece {
        void operator()(char* piece) const;
    };
    std::vector<std::unique_ptr<char[], FreePiece>> pieces_;
};

}  // namespace dbase::detail
