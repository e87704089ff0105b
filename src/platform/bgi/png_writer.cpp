// Screenshots: a page as a 640 x 350 8-bit indexed PNG through libpng, written
// through a temporary beside the target.
#include <png.h>

#include <string>

#include "platform/bgi/ega_adapter.h"
#include "platform/dos/safe_write.h"

namespace ega {

namespace {

struct PngFailure {
    std::string message;
};

void onPngError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    failure->message = message ? message : "libpng error";
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// The encoded PNG is collected in memory and written in one piece.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void flushNothing(png_structp) {}

// Kept apart from writePagePng so no C++ object with a destructor lives across setjmp.
bool encode(std::string* bytes, int page, PngFailure* failure) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, failure, onPngError, onPngWarning);
    if (!png) {
        failure->message = "cannot start libpng";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        if (failure->message.empty()) failure->message = "cannot start libpng";
        return false;
    }
    png_set_write_fn(png, bytes, appendBytes, flushNothing);
    png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i) {
        Rgb rgb = colourRgb(i);
        palette[i] = png_color{rgb.r, rgb.g, rgb.b};
    }
    png_set_PLTE(png, info, palette, 16);
    // Page pixels are colours 0..15 by construction: no need to check each row.
    png_set_check_for_invalid_index(png, 0);
    png_write_info(png, info);
    const uint8_t* pixels = constPagePixels(page);
    for (int y = 0; y < kHeight; ++y) png_write_row(png, pixels + y * kWidth);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePagePng(int page, const std::string& path, std::string* error) {
    auto fail = [error](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    if (page < 0 || page >= kPageCount) return fail("no such page");
    std::string bytes;
    PngFailure failure;
    if (!encode(&bytes, page, &failure)) return fail(failure.message);
    safe_write::WriteFailure written;
    if (!safe_write::writeWholeFile(path, bytes, &written)) return fail(written.reason);
    return true;
}

}  // namespace ega
