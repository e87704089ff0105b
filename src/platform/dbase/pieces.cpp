/*
 * Gets memory for the growing stores piece by piece: a caller asks room for an upper bound, writes
 * there, then calls take with the length really used; without that take, the next room may hand
 * out the same bytes.
 */
#include "platform/dbase/pieces.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>

namespace dbase::detail {

namespace {
constexpr size_t kFirstArenaPiece = 256 << 10;  // a small table stays small
}

void FreePiece::operator()(char* piece) const { std::free(piece); }

Piece newPiece(size_t bytes, bool large) {
    // aligned_alloc wants a multiple of the alignment: 2 MiB plus one byte is rounded up to 4 MiB.
    const size_t rounded = large ? (bytes + kLargePieceBytes - 1) / kLargePieceBytes * kLargePieceBytes : bytes;
    void* piece = large ? std::aligned_alloc(kLargePieceBytes, rounded) : std::malloc(std::max<size_t>(bytes, 1));
    if (!piece) throw std::bad_alloc();
    if (large) ::madvise(piece, rounded, MADV_HUGEPAGE);
    return Piece(static_cast<char*>(piece));
}

char* ByteArena::room(size_t n) {
    // The rest of the old piece stays unused, since a run must lie whole in one piece.
    if (pieces_.empty() || size_ - used_ < n) {
        const bool large = !pieces_.empty();
        size_ = std::max(n, large ? kLargePieceBytes : kFirstArenaPiece);
        pieces_.push_back(newPiece(size_, large));
        used_ = 0;
    }
    return pieces_.back().get() + used_;
}

ByteArena::Place ByteArena::take(size_t n) {
    const Place place = (static_cast<Place>(pieces_.size() - 1) << 32) | used_;
    used_ += n;
    return place;
}

void ByteArena::clear() {
    pieces_.clear();
    used_ = size_ = 0;
}

}  // namespace dbase::detail
