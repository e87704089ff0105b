// Screenshots: a page as a 640 x 350 8-bit indexed PNG through libpng.
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/ega_adapter.h"

namespace ega {

namespace {

// Lives in writePagePng, so the message is still there after the jump out of libpng.
struct PngFailure {
    std::string message;
};

void onPngError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    failure->message = message ? message : "libpng error";
    // libpng requires that an error handler does not return; the jump lands at the setjmp in
    // encode.
    png_longjmp(png, 1);
}

// An empty handler replaces libpng's default one, which would write warnings to stderr.
void onPngWarning(png_structp, png_const_charp) {}

// Kept apart from writePagePng so no C++ object with a destructor lives across setjmp.
bool encode(FILE* file, int page, PngFailure* failure) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, failure, onPngError, onPngWarning);
    if (!png) {
        failure->message = "cannot start libpng";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // An error in a later libpng call comes back here with a nonzero result, so one branch cleans
    // up for both cases. A message set by onPngError is kept.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        if (failure->message.empty()) failure->message = "cannot start libpng";
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i) {
        Rgb rgb = colourRgb(i);
        palette[i] = png_color{rgb.r, rgb.g, rgb.b};
    }
    png_set_PLTE(png, info, palette, 16);
    png_write_info(png, info);
    // One byte per pixel, which matches the bit depth of 8 given in the header; the value is the
    // index into the palette above.
    const uint8_t* pixels = constPagePixels(page);
    for (int y = 0; y < kHeight; ++y) png_write_row(png, pixels + y * kWidth);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

// Written to a temporary name and renamed, so a failed write never leaves half a PNG
// under the real name.
bool writePagePng(int page, const std::string& path, std::string* error) {
    auto fail = [error](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    if (page < 0 || page >= kPageCount) return fail("no such page");
    const std::string temporary = path + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return fail(temporary + ": " + std::strerror(errno));
    PngFailure failure;
    bool encoded = encode(file, page, &failure);
    // Closing flushes the last buffered bytes, so a full disk may show only here. It also has to
    // come before the file is renamed or removed.
    bool closed = std::fclose(file) == 0;
    if (!encoded || !closed) {
        std::remove(temporary.c_str());
        return fail(path + ": " + (encoded ? std::string("write failed") : failure.message));
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        // The text is built before the remove, which could change errno.
        std::string message = path + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return fail(message);
    }
    return true;
}

}  // namespace ega
