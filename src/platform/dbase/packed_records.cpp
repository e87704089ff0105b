#include "platform/dbase/packed_records.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/dos/small_bytes.h"

namespace dbase::detail {

namespace {

// A packed record is a run of tokens: a byte below 128 is followed by that
// many plus one bytes as they are; a byte b from 128 on stands for b - 127
// blanks. Blanks inside a stretch of other bytes stay among them unless eight
// follow each other: packing looks at eight bytes at a time.
constexpr unsigned kBlankToken = 128;
constexpr size_t kMaxRun = 128;
constexpr uint64_t kBlanks = 0x2020202020202020u;

uint64_t wordAt(const char* at) {
    uint64_t word;
    std::memcpy(&word, at, 8);
    return word;
}

// The number of blanks from `at` on (at most `end - at`).
size_t blanksAt(const char* at, const char* end) {
    const char* p = at;
    while (end - p >= 8 && wordAt(p) == kBlanks) p += 8;
    while (p < end && *p == ' ') ++p;
    return static_cast<size_t>(p - at);
}

// Where the stretch of other bytes that starts at `at` ends: before eight
// blanks in a row, or before the blanks that end the record.
const char* stretchEnd(const char* at, const char* end) {
    const char* p = at;
    while (end - p >= 8 && wordAt(p) != kBlanks) p += 8;
    if (end - p < 8) p = end;
    while (p > at && p[-1] == ' ') --p;
    return p;
}

}  // namespace

size_t PackedRecords::pack(const char* record, size_t length, char* to) {
    const char* const end = record + length;
    char* const start = to;
    for (const char* p = record; p < end;) {
        for (size_t blanks = blanksAt(p, end); blanks > 0;) {
            const size_t run = std::min(blanks, kMaxRun);
            *to++ = static_cast<char>(kBlankToken + run - 1);
            blanks -= run;
            p += run;
        }
        const char* const stretch = stretchEnd(p, end);
        while (p < stretch) {
            const size_t run = std::min(static_cast<size_t>(stretch - p), kMaxRun);
            *to++ = static_cast<char>(run - 1);
            small_bytes::copy(to, p, run);
            to += run;
            p += run;
        }
    }
    return static_cast<size_t>(to - start);
}

void PackedRecords::unpack(const char* packed, size_t length, char* to) {
    char* const end = to + length;
    while (to < end) {
        const unsigned token = static_cast<unsigned char>(*packed++);
        if (token >= kBlankToken) {
            const size_t run = token - kBlankToken + 1;
            small_bytes::fill(to, ' ', run);
            to += run;
        } else {
            const size_t run = token + 1;
            small_bytes::copy(to, packed, run);
            packed += run;
            to += run;
        }
    }
}

void PackedRecords::reset(size_t recordLength) {
    length_ = std::max<size_t>(recordLength, 1);
    count_ = 0;
    bytes_.clear();
    places_.shrink(0);
    unpacked_ = std::make_unique_for_overwrite<char[]>(length_);
}

const char* PackedRecords::at(uint32_t n) const {
    unpack(bytes_.at(places_[n - 1]), length_, unpacked_.get());
    return unpacked_.get();
}

ByteArena::Place PackedRecords::packIntoArena(const char* record) {
    char* const room = bytes_.room(packedBound(length_));
    return bytes_.take(pack(record, length_, room));
}

void PackedRecords::append(const char* record) {
    places_.push_back(packIntoArena(record));
    ++count_;
}

void PackedRecords::replace(uint32_t n, const char* record) { places_[n - 1] = packIntoArena(record); }

void PackedRecords::truncate(uint32_t count) {
    if (count >= count_) return;
    count_ = count;
    places_.shrink(count);
    if (count == 0) bytes_.clear();
}

}  // namespace dbase::detail
