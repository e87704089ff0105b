// Reads the 8-bit indexed PNGs the program writes (pixel value = colour number).
#pragma once

#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

namespace testing_support {

struct IndexedPng {
    unsigned width = 0, height = 0;
    int bitDepth = 0, colourType = -1;
    std::vector<png_color> palette;
    std::vector<unsigned char> pixels;  // row by row

    // Width stays 0 unless libpng has read the whole image, so it doubles as the success flag.
    bool ok() const { return width != 0; }
    int at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

inline IndexedPng readIndexedPng(const std::string& path) {
    IndexedPng out;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return out;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here. A fresh IndexedPng goes out because out may
    // already hold a width, which would make ok() true for a half-read image.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        return IndexedPng{};
    }
    png_init_io(png, file);
    png_read_info(png, info);
    out.width = png_get_image_width(png, info);
    out.height = png_get_image_height(png, info);
    out.bitDepth = png_get_bit_depth(png, info);
    out.colourType = png_get_color_type(png, info);
    png_colorp colours;
    int count = 0;
    // The colours belong to info, so they are copied before png_destroy_read_struct frees them.
    if (png_get_PLTE(png, info, &colours, &count)) out.palette.assign(colours, colours + count);
    out.pixels.resize(size_t(out.width) * out.height);
    // One byte per pixel: with a width of 10, row 2 starts at byte 20, the layout at() reads.
    for (unsigned y = 0; y < out.height; ++y) png_read_row(png, out.pixels.data() + y * out.width, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return out;
}

}  // namespace testing_support
