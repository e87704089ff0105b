// The ten stroked fonts as the text output draws them: built in, or read from the
// user's .CHR files, one face per BGI font number.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bgi::fonts {

// Stroke coordinates are in 1/kSubunits font units: x rightwards from the
// character's origin, y upwards from the baseline.
constexpr int kSubunits = 16;

struct StrokePoint {
    int16_t x, y;
    bool penDown;  // false starts a stroke; true draws from the point before
    bool operator==(const StrokePoint&) const = default;
};

struct StrokeGlyph {
    uint32_t firstPoint = 0;
    uint16_t pointCount = 0;
    uint8_t width = 0;  // advance in font units
    bool operator==(const StrokeGlyph&) const = default;
};

// One stroked font. It has the codes first to first + count - 1; `top` is the
// height of a capital's top above the baseline, `descender` the depth below it
// (negative), both in font units.
struct StrokeFace {
    std::string name;  // the four-letter name of the font file ("TRIP")
    int top = 0, descender = 0;
    int first = 0, count = 0;
    std::array<StrokeGlyph, 256> glyphs{};
    std::vector<StrokePoint> points;
    bool has(unsigned char c) const { return c >= first && c < first + count; }
    bool operator==(const StrokeFace&) const = default;
};

// Where each font number's face comes from.
struct FaceOrigin {
    bool builtIn = true;
    std::string path;  // the file it was read from
};

// The face drawn for stroked font `font` (1..10).
const StrokeFace& strokeFace(int font);
const FaceOrigin& faceOrigin(int font);
// The program's own face for `font`.
const StrokeFace& builtInFace(int font);

// Draws `font` with `face` from now on (read from `path`).
void useFace(int font, StrokeFace face, const std::string& path);
// Back to the built-in faces for every font.
void useBuiltInFaces();

// Four-letter file names of the fonts (TRIP ... BOLD) and their BGI names.
const char* fontFileName(int font);
const char* fontDescription(int font);

}  // namespace bgi::fonts
