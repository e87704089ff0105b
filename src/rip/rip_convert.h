// --convert without a scene table: each command read is written at once, so a
// scene of any size converts in little memory and in one pass over its bytes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/dos/read_once_buffer.h"

namespace rip {

// The bytes that reading the file's bytes into a table and writing the table
// back would give, handed to `put` a piece at a time.
void convertRipPieces(dos::ReadOnceBuffer& bytes, const std::function<void(std::string_view)>& put);

// Why a conversion failed: which file and the system's reason.
struct ConvertFailure {
    bool inInput = false;  // the scene read, else the file written
    std::string reason;
};

// Converts the scene at `inPath` into `outPath`, written through a temporary
// beside it and renamed over it only when complete, as a save is. The input is
// read whole before the temporary is made.
bool convertRipFile(const std::string& inPath, const std::string& outPath, ConvertFailure* failure);

}  // namespace rip
