// The records of a table held in memory only, packed: a record of a scene is
// mostly blank padding, so each keeps its other bytes and the lengths of its
// blank runs, one after another in pieces, with no allocation of its own.
#pragma once

#include <memory>

#include "platform/dbase/pieces.h"
#include "platform/dbase/record_store.h"

namespace dbase::detail {

class PackedRecords final : public RecordStore {
public:
    void reset(size_t recordLength) override;
    // Unpacked into one buffer of the store: valid until the next call.
    const char* at(uint32_t n) const override;
    void append(const char* record) override;
    // The record packed anew after the others; its old bytes are left unused.
    void replace(uint32_t n, const char* record) override;
    void truncate(uint32_t count) override;

    // Bytes a record of this length takes packed, at most.
    static size_t packedBound(size_t recordLength) { return recordLength + recordLength / 2 + 1; }
    // Packs a record: the bytes written to `to`.
    static size_t pack(const char* record, size_t length, char* to);
    static void unpack(const char* packed, size_t length, char* to);

private:
    ByteArena::Place packIntoArena(const char* record);

    ByteArena bytes_;
    PieceArray<ByteArena::Place> places_;  // of record n at n - 1
    std::unique_ptr<char[]> unpacked_;
};

}  // namespace dbase::detail
