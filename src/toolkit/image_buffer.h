// A heap buffer holding one BGI image (header words, bit planes, trailing word).
#pragma once

#include <cstddef>
#include <memory>

namespace toolkit {

class ImageBuffer {
public:
    ImageBuffer() = default;
    // An empty buffer when the memory cannot be had.
    static ImageBuffer allocate(unsigned size);

    explicit operator bool() const { return bytes_ != nullptr; }
    void* data() { return bytes_.get(); }
    const void* data() const { return bytes_.get(); }
    unsigned size() const { return size_; }
    void release();

private:
    std::unique_ptr<unsigned char[]> bytes_;
    unsigned size_ = 0;
};

}  // namespace toolkit
