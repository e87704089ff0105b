// The seven stroked fonts copied from the public-domain Hershey sets: letters and
// digits are the glyphs of the installed .jhf files, moved so that their ink
// starts at x 0 (or where a period face shifts one), the Hershey baseline at 0,
// y upwards, and not scaled.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/bgi/graphics.h"
#include "platform/bgi/stroke_faces.h"

namespace {

using Stroke = std::vector<std::pair<int, int>>;
using Strokes = std::vector<Stroke>;

// The strokes of each glyph of a .jhf file, in file order (the space first).
std::vector<Strokes> readJhf(const std::string& path) {
    std::ifstream in(path);
    std::stringstream whole;
    whole << in.rdbuf();
    std::string text;
    for (char c : whole.str())
        if (c != '\r') text += c;
    std::vector<Strokes> glyphs;
    size_t at = 0;
    while (true) {
        while (at < text.size() && text[at] == '\n') ++at;
        if (at + 8 > text.size()) break;
        const int pairs = std::stoi(text.substr(at + 5, 3));
        at += 8;
        std::string codes;
        while (int(codes.size()) < 2 * pairs && at < text.size())
            if (const char c = text[at++]; c != '\n') codes += c;
        Strokes strokes(1);
        for (int k = 1; k < pairs; ++k) {
            const char x = codes[size_t(2 * k)], y = codes[size_t(2 * k + 1)];
            if (x == ' ' && y == 'R') strokes.emplace_back();
            else strokes.back().emplace_back(x - 'R', y - 'R');
        }
        std::erase_if(strokes, [](const Stroke& s) { return s.empty(); });
        glyphs.push_back(strokes);
    }
    return glyphs;
}

// Hershey y grows downwards with the baseline at 9; each glyph's leftmost ink
// goes to x 0, then the whole glyph moves `dx` right.
Strokes mapped(const Strokes& glyph, int dx) {
    int inkLeft = 1000;
    for (const Stroke& s : glyph)
        for (const auto& [x, y] : s) inkLeft = std::min(inkLeft, x);
    Strokes out;
    for (const Stroke& s : glyph) {
        Stroke m;
        for (const auto& [x, y] : s) m.emplace_back(x - inkLeft + dx, 9 - y);
        out.push_back(m);
    }
    return out;
}

// A built-in glyph as strokes in whole font units; a coordinate off the unit grid
// is kept as a fraction that no Hershey glyph matches.
Strokes generated(int font, unsigned char c) {
    const bgi::fonts::StrokeFace& face = bgi::fonts::builtInFace(font);
    const bgi::fonts::StrokeGlyph& g = face.glyphs[c];
    Strokes out;
    for (int k = 0; k < g.pointCount; ++k) {
        const bgi::fonts::StrokePoint& p = face.points[g.firstPoint + k];
        if (!p.penDown) out.emplace_back();
        const auto unit = [](int v) { return v % bgi::fonts::kSubunits ? 100000 + v : v / bgi::fonts::kSubunits; };
        out.back().emplace_back(unit(p.x), unit(p.y));
    }
    return out;
}

struct Sample {
    int font;
    const char* file;
    const char* chars;
    int dx;  // where the period face moves these glyphs from flush left
};

constexpr const char* kLetters = "AHMRSWabegkmqswx";
constexpr const char* kDigits = "0234589";

const Sample kSamples[] = {
    {bgi::TRIPLEX_FONT, "rowmant", kLetters, 0},     {bgi::TRIPLEX_FONT, "rowmant", kDigits, 0},
    {bgi::TRIPLEX_FONT, "rowmant", "1", 2},          {bgi::SANS_SERIF_FONT, "rowmand", kLetters, 0},
    {bgi::SANS_SERIF_FONT, "rowmand", kDigits, 0},   {bgi::SANS_SERIF_FONT, "rowmand", "1", 4},
    {bgi::GOTHIC_FONT, "gothgbt", kLetters, 0},      {bgi::GOTHIC_FONT, "gothgbt", kDigits, 0},
    {bgi::GOTHIC_FONT, "gothgbt", "1", 3},           {bgi::SCRIPT_FONT, "scripts", kLetters, 0},
    {bgi::SCRIPT_FONT, "scripts", "p", -4},          {bgi::SCRIPT_FONT, "rowmans", kDigits, 0},
    {bgi::SCRIPT_FONT, "rowmans", "1", 4},           {bgi::SIMPLEX_FONT, "rowmans", kLetters, 0},
    {bgi::SIMPLEX_FONT, "rowmans", kDigits, 0},      {bgi::SIMPLEX_FONT, "rowmans", "1", 4},
    {bgi::SIMPLEX_FONT, "rowmans", "i", 2},          {bgi::TRIPLEX_SCR_FONT, "timesib", kLetters, 0},
    {bgi::TRIPLEX_SCR_FONT, "timesib", kDigits, 0},  {bgi::TRIPLEX_SCR_FONT, "timesib", "1", 4},
    {bgi::COMPLEX_FONT, "timesr", kLetters, 0},      {bgi::COMPLEX_FONT, "timesr", kDigits, 0},
    {bgi::COMPLEX_FONT, "timesr", "1", 4},
};

TEST(HersheyFaces, LettersAndDigitsAreTheHersheyGlyphsInFontUnits) {
    for (const Sample& sample : kSamples) {
        const std::vector<Strokes> jhf = readJhf(std::string(QUORVA_HERSHEY_DIR) + "/" + sample.file + ".jhf");
        ASSERT_GE(jhf.size(), 95u) << sample.file;
        for (const char* c = sample.chars; *c; ++c)
            EXPECT_EQ(generated(sample.font, uint8_t(*c)), mapped(jhf[size_t(*c - 32)], sample.dx))
                << "font " << sample.font << " '" << *c << "' from " << sample.file;
    }
}

}  // namespace
