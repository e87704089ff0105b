// A file read whole into memory for one pass over its bytes: the reader gives
// back the part it has passed, so a large file does not stay in memory whole
// while what was made from it grows.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace dos {

class ReadOnceBuffer {
public:
    ReadOnceBuffer() = default;
    ~ReadOnceBuffer();
    ReadOnceBuffer(const ReadOnceBuffer&) = delete;
    ReadOnceBuffer& operator=(const ReadOnceBuffer&) = delete;

    // What is left of an open file; false (errno set) when it could not be read.
    bool read(std::FILE* file);
    // The whole file at `path`; false with the system's reason when it could
    // not be opened or read.
    bool readFile(const std::string& path, std::string* reason);
    std::string_view bytes() const { return bytes_; }
    // The bytes before `offset` are not looked at again: their memory goes
    // back to the system (whole pages only; they would read back as zeros).
    void passed(size_t offset);

private:
    bool readInto(std::FILE* file, size_t size);

    char* pages_ = nullptr;  // a private mapping the size of the file, when it is a regular one
    size_t mapped_ = 0;
    size_t givenBack_ = 0;
    std::string copy_;  // the bytes of a file of no known size (a pipe)
    std::string_view bytes_;
};

}  // namespace dos
