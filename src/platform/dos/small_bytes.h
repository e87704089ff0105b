// Copying and filling runs of a few bytes, as table fields are: a call to
// memcpy or memset for two bytes costs more than the bytes. Runs up to 16
// bytes are moved with two overlapping fixed-size moves; longer ones go to the
// library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace small_bytes {

namespace detail {
template <size_t N>
inline void copyOverlapping(char* to, const char* from, size_t n) {
    char head[N], tail[N];
    std::memcpy(head, from, N);
    std::memcpy(tail, from + n - N, N);
    std::memcpy(to, head, N);
    std::memcpy(to + n - N, tail, N);
}
}  // namespace detail

// memcpy(to, from, n) for buffers that do not overlap.
inline void copy(char* to, const char* from, size_t n) {
    if (n >= 8) {
        if (n <= 16) detail::copyOverlapping<8>(to, from, n);
        else std::memcpy(to, from, n);
    } else if (n >= 4) {
        detail::copyOverlapping<4>(to, from, n);
    } else if (n >= 2) {
        detail::copyOverlapping<2>(to, from, n);
    } else if (n == 1) {
        *to = *from;
    }
}

// memset(to, c, n).
inline void fill(char* to, char c, size_t n) {
    if (n > 16) {
        std::memset(to, c, n);
        return;
    }
    char pattern[16];
    std::memset(pattern, c, sizeof pattern);  // a constant size: a few stores
    copy(to, pattern, n);
}

}  // namespace small_bytes
