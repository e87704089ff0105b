// Screenshots: a page as a 640 x 350 8-bit indexed PNG, its rows compressed by
// libdeflate in one call, written through a temporary beside the target and
// not flushed to the disk.
#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/bgi/ega_adapter.h"
#include "platform/dos/safe_write.h"

namespace ega {

namespace {

// Measured on the 639 corpus renders against zlib's default (level 6), which
// libpng used: libdeflate's level 6 takes half the instructions for files 1 %
// larger, its level 5 a fifth less again for files 6 % larger (the median file
// 5 %); level 4 and below, zlib's faster levels and its run-length strategy make
// the files 15 to 45 % larger, and PNG's row filters make every choice larger.
constexpr int kDeflateLevel = 5;

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
constexpr size_t kRowBytes = 1 + kWidth;  // filter type 0 (none), then the colour numbers

void appendBigEndian(std::string& out, uint32_t value) {
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes, 4);
}

// A chunk: its length, type, data and the CRC of type and data.
void appendChunk(std::string& png, std::string_view type, std::string_view data) {
    appendBigEndian(png, static_cast<uint32_t>(data.size()));
    const size_t typeAt = png.size();
    png.append(type);
    png.append(data);
    appendBigEndian(png, libdeflate_crc32(0, png.data() + typeAt, type.size() + data.size()));
}

std::string headerData() {
    std::string data;
    appendBigEndian(data, kWidth);
    appendBigEndian(data, kHeight);
    // Bit depth 8, colour type 3 (indexed), deflate, adaptive filtering, no interlace.
    data.append({8, 3, 0, 0, 0});
    return data;
}

std::string paletteData() {
    std::string data;
    for (int i = 0; i < 16; ++i) {
        const Rgb rgb = colourRgb(i);
        data.append({static_cast<char>(rgb.r), static_cast<char>(rgb.g), static_cast<char>(rgb.b)});
    }
    return data;
}

// The page's rows as the image data stream: each row its filter byte and pixels.
std::unique_ptr<uint8_t[]> rowsOfPage(int page) {
    auto rows = std::make_unique_for_overwrite<uint8_t[]>(kHeight * kRowBytes);
    const uint8_t* pixels = constPagePixels(page);
    for (size_t y = 0; y < kHeight; ++y) {
        rows[y * kRowBytes] = 0;
        std::copy(pixels + y * kWidth, pixels + (y + 1) * kWidth, rows.get() + y * kRowBytes + 1);
    }
    return rows;
}

struct FreeCompressor {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

// Room written only as far as the compressor goes: no bytes are cleared first.
bool compressRows(const uint8_t* rows, std::string* compressed, std::string* error) {
    std::unique_ptr<libdeflate_compressor, FreeCompressor> compressor(libdeflate_alloc_compressor(kDeflateLevel));
    if (!compressor) {
        *error = "no memory to compress the picture";
        return false;
    }
    const size_t rowBytes = kHeight * kRowBytes;
    const size_t bound = libdeflate_zlib_compress_bound(compressor.get(), rowBytes);
    auto room = std::make_unique_for_overwrite<char[]>(bound);
    const size_t size = libdeflate_zlib_compress(compressor.get(), rows, rowBytes, room.get(), bound);
    if (size == 0) {
        *error = "the picture could not be compressed";
        return false;
    }
    compressed->assign(room.get(), size);
    return true;
}

bool encode(int page, std::string* png, std::string* error) {
    std::string compressed;
    if (!compressRows(rowsOfPage(page).get(), &compressed, error)) return false;
    png->reserve(kSignature.size() + 3 * 12 + 13 + 48 + compressed.size() + 12);
    png->assign(kSignature);
    appendChunk(*png, "IHDR", headerData());
    appendChunk(*png, "PLTE", paletteData());
    appendChunk(*png, "IDAT", compressed);
    appendChunk(*png, "IEND", {});
    return true;
}

}  // namespace

bool writePagePng(int page, const std::string& path, std::string* error) {
    auto fail = [error](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    if (page < 0 || page >= kPageCount) return fail("no such page");
    std::string bytes, failure;
    if (!encode(page, &bytes, &failure)) return fail(failure);
    safe_write::WriteFailure written;
    // A picture is remade by drawing it again: the flush to the disk would take
    // longer than the whole drawing.
    if (!safe_write::writeWholeFile(path, bytes, &written, safe_write::Flush::Skip)) return fail(written.reason);
    return true;
}

}  // namespace ega
