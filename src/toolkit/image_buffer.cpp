/*
 * Gets zero-filled heap memory without throwing: a failed allocation gives a buffer that tests
 * false and has size 0.
 */
#include "toolkit/image_buffer.h"

#include <new>

namespace toolkit {

ImageBuffer ImageBuffer::allocate(unsigned size) {
    ImageBuffer buffer;
    buffer.bytes_.reset(new (std::nothrow) unsigned char[size]());
    if (buffer.bytes_) buffer.size_ = size;
    return buffer;
}

void ImageBuffer::release() {
    bytes_.reset();
    size_ = 0;
}

}  // namespace toolkit
