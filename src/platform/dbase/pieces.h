// Memory taken in large pieces that never move: a growing store copies nothing
// it holds, touches memory only where its contents stand, and makes no
// allocation per item it keeps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace dbase::detail {

// A piece as the stores take them: pieces of huge-page size ask for huge pages.
// Left uninitialised. Throws std::bad_alloc when there is no memory.
struct FreePiece {
    void operator()(char* piece) const;
};
using Piece = std::unique_ptr<char[], FreePiece>;
constexpr size_t kLargePieceBytes = 2 << 20;
Piece newPiece(size_t bytes, bool large);

// Bytes kept one run after another; each run lies whole in one piece, so it is
// seen in place. A Place says where a run stands.
class ByteArena {
public:
    using Place = uint64_t;  // the piece's index above bit 32, the offset in it below

    // Room for n bytes after the last run, to be written and then kept with take.
    char* room(size_t n);
    // Keeps the first n bytes of the room as a run: where it stands.
    Place take(size_t n);
    char* at(Place place) { return pieces_[place >> 32].get() + (place & 0xFFFFFFFFu); }
    const char* at(Place place) const { return pieces_[place >> 32].get() + (place & 0xFFFFFFFFu); }
    void clear();

private:
    std::vector<Piece> pieces_;
    size_t used_ = 0;  // of the last piece
    size_t size_ = 0;  // of the last piece
};

// An array of plain values that grows in pieces: appending never copies it.
template <class T>
class PieceArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    static constexpr size_t kPerPiece = kLargePieceBytes / sizeof(T);

    size_t size() const { return size_; }
    T& operator[](size_t i) { return reinterpret_cast<T*>(pieces_[i / kPerPiece].get())[i % kPerPiece]; }
    const T& operator[](size_t i) const {
        return reinterpret_cast<const T*>(pieces_[i / kPerPiece].get())[i % kPerPiece];
    }
    void push_back(const T& value) {
        if (size_ == pieces_.size() * kPerPiece) pieces_.push_back(newPiece(kPerPiece * sizeof(T), pieces_.size() > 0));
        new (&pieces_[size_ / kPerPiece][size_ % kPerPiece * sizeof(T)]) T(value);
        ++size_;
    }
    // Keeps the first n values (n at most size()).
    void shrink(size_t n) {
        size_ = n;
        pieces_.resize((n + kPerPiece - 1) / kPerPiece);
    }

private:
    std::vector<Piece> pieces_;
    size_t size_ = 0;
};

}  // namespace dbase::detail
