// Reading back a screenshot that writePagePng wrote: its rows after the IHDR
// check, the IDAT chunks inflated by libdeflate in one call.
#include <libdeflate.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "platform/bgi/ega_adapter.h"

namespace ega {

namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
constexpr size_t kRowBytes = 1 + kWidth;
constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;

// The caller must leave four bytes from `at` on. Going through unsigned char keeps bytes of 0x80
// and up from being sign-extended into the higher ones.
uint32_t bigEndian(const std::string& s, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data() + at);
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// The header of a 640 x 350, 8-bit indexed picture without interlace.
bool headerFits(const std::string& data) {
    // Built once, on the first call: 640 becomes the bytes 0, 0, 2, 128.
    static const std::string expected = [] {
        std::string h;
        for (uint32_t v : {uint32_t{kWidth}, uint32_t{kHeight}})
            for (int shift = 24; shift >= 0; shift -= 8) h += static_cast<char>(v >> shift);
        h.append({8, 3, 0, 0, 0});
        return h;
    }();
    // Equality covers the length too, so a header that is not exactly 13 bytes is refused.
    return data == expected;
}

struct FreeDecompressor {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

bool readPagePng(const std::string& path, std::vector<uint8_t>* pixels, std::string* error) {
    auto fail = [error](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot be opened");
    std::string bytes;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (bytes.size() > kMaxFileBytes || bytes.compare(0, kSignature.size(), kSignature) != 0)
        return fail("not a PNG picture");
    std::string compressed;
    bool headerSeen = false;
    // 12 bytes is the smallest chunk: length, type and CRC around no data. The condition also
    // keeps the subtraction below from wrapping.
    for (size_t at = kSignature.size(); at + 12 <= bytes.size();) {
        const uint32_t length = bigEndian(bytes, at);
        if (length > bytes.size() - at - 12) return fail("a chunk runs past the end");
        const std::string type = bytes.substr(at + 4, 4);
        const std::string data = bytes.substr(at + 8, length);
        // A 13-byte IHDR at offset 8 puts the next chunk at 33.
        at += 12 + length;
        if (type == "IHDR") {
            if (!headerFits(data)) return fail("not a 640 x 350 indexed picture");
            headerSeen = true;
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks at any byte, so the pieces are
            // joined before inflating.
            compressed += data;
        } else if (type == "IEND") {
            break;
        }
    }
    if (!headerSeen) return fail("no picture header");
    std::unique_ptr<libdeflate_decompressor, FreeDecompressor> inflater(libdeflate_alloc_decompressor());
    if (!inflater) return fail("no memory to read the picture");
    std::string rows(kHeight * kRowBytes, '\0');
    // With no place given for the actual size, libdeflate succeeds only when the output fills
    // `rows` exactly: 350 rows of 641 bytes, 224350 in all. Shorter or longer data fails here, so
    // the loop below can index every row.
    if (libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), rows.data(), rows.size(),
                                   nullptr) != LIBDEFLATE_SUCCESS)
        return fail("the picture's data is damaged");
    pixels->resize(kPageBytes);
    for (size_t y = 0; y < kHeight; ++y) {
        // Other filter types store differences from neighbouring bytes, which could not be copied
        // as colour numbers. A refusal here leaves `pixels` already resized and partly filled.
        if (rows[y * kRowBytes] != 0) return fail("rows filtered in a way this reader does not take");
        std::memcpy(pixels->data() + y * kWidth, rows.data() + y * kRowBytes + 1, kWidth);
    }
    return true;
}

}  // namespace ega
