// The records of an open table in memory. A table read from a file keeps them
// as the file holds them (PlainRecords); a table that lives in memory only
// keeps them packed (PackedRecords, packed_records.h).
#pragma once

#include <sys/types.h>
#include <sys/uio.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dbase/pieces.h"

namespace dbase::detail {

class RecordStore {
public:
    virtual ~RecordStore() = default;

    // Empty, for records of this length.
    virtual void reset(size_t recordLength) = 0;
    uint32_t count() const { return count_; }
    size_t length() const { return length_; }

    // Record n, counted from 1, at most count(): its bytes, valid until the
    // next call on the store.
    virtual const char* at(uint32_t n) const = 0;
    virtual void append(const char* record) = 0;
    // Record n (at most count()) replaced by these bytes.
    virtual void replace(uint32_t n, const char* record) = 0;
    // Keeps the first `count` records.
    virtual void truncate(uint32_t count) = 0;
    // The records given one after the other.
    void assign(const std::string& records);

protected:
    size_t length_ = 1;
    uint32_t count_ = 0;
};

// Records side by side in pieces, as in the file, so runs of them go to the
// file in one write; memory is touched only where records stand.
class PlainRecords final : public RecordStore {
public:
    // The first piece is of ordinary pages, so a small table stays small; the
    // others are of the size of a huge page, so a large one gets few page faults.
    static constexpr size_t kFirstPieceBytes = 256 << 10;
    static constexpr size_t kPieceBytes = kLargePieceBytes;

    void reset(size_t recordLength) override;
    const char* at(uint32_t n) const override { return piece(n) + offsetInPiece(n); }
    void append(const char* record) override;
    void replace(uint32_t n, const char* record) override;
    void truncate(uint32_t count) override;

    // Records first .. last (at most count()) as the runs of bytes they lie in,
    // added to *runs: one run per piece they reach.
    void collectRuns(uint32_t first, uint32_t last, std::vector<iovec>* runs) const;
    // `count` records read from fd at `offset`; false (errno set) when the
    // read failed or fell short, with the store then empty.
    bool read(int fd, off_t offset, uint32_t count);

private:
    char* slot(uint32_t n) { return piece(n) + offsetInPiece(n); }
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

    uint32_t perFirst_ = 1;
    uint32_t perPiece_ = 1;
    std::vector<Piece> pieces_;
};

}  // namespace dbase::detail
