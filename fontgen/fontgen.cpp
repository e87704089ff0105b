// Build-time font generator: turns Debian's font data into C++ tables for the
// program's text output.
//
//   fontgen CONSOLEFONT_DIR HERSHEY_DIR PERIOD_METRICS OUT.cpp OUT.h
//
// The 8 x 8 default font comes from the VGA console fonts of console-setup-linux
// (gzip-compressed PSF1 or PSF2 files), looked up character by character through
// their Unicode tables in code page 437 order. The ten stroked fonts come from the
// Hershey fonts of hershey-fonts-data (*.jhf) with the period fonts' widths and
// heights (fontgen/period_metrics.txt): seven are the Hershey glyphs themselves
// (hershey_faces.cpp), small and European are Hershey faces fitted to the period
// designs' grids, and bold is a skeleton widened into outlines (bold_face.cpp).
#include <zlib.h>

#include "glyph_geometry.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kConsolePackage = "console-setup-linux";
constexpr const char* kHersheyPackage = "hershey-fonts-data";

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "fontgen: %s\n", message.c_str());
    std::exit(1);
}

// Unicode code point of each code page 437 character (0x00 draws nothing).
constexpr uint32_t kCp437[256] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// ---------------------------------------------------------------------------
// Console fonts (PSF)

using Glyph8 = std::array<uint8_t, 8>;

struct ConsoleFont {
    std::string name;
    int height = 0;
    std::vector<std::vector<uint8_t>> glyphs;  // `height` rows each, bit 7 = leftmost
    std::map<uint32_t, int> glyphOfCodePoint;  // first glyph that lists the code point
};

std::vector<uint8_t> readGzip(const fs::path& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file) fail("cannot open " + path.string());
    std::vector<uint8_t> data;
    uint8_t buffer[16384];
    int n;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0) data.insert(data.end(), buffer, buffer + n);
    const bool failed = n < 0;
    gzclose(file);
    if (failed) fail("cannot decompress " + path.string());
    return data;
}

uint32_t readLe32(const std::vector<uint8_t>& d, size_t at) {
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | uint32_t(d[at + 3]) << 24;
}

// Decodes one UTF-8 sequence at `at`; returns the code point and advances `at`.
uint32_t decodeUtf8(const std::vector<uint8_t>& d, size_t& at) {
    const uint8_t lead = d[at++];
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    uint32_t cp = extra == 3 ? lead & 0x07 : extra == 2 ? lead & 0x0F : extra == 1 ? lead & 0x1F : lead;
    while (extra-- > 0 && at < d.size()) cp = cp << 6 | (d[at++] & 0x3F);
    return cp;
}

// Only fonts one byte wide with a Unicode table are of use; others give nothing.
std::optional<ConsoleFont> parsePsf(const fs::path& path) {
    const std::vector<uint8_t> d = readGzip(path);
    ConsoleFont font;
    font.name = path.filename().string();
    size_t glyphCount = 0, glyphBytes = 0, offset = 0;
    bool psf2 = false;
    if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
        const uint8_t mode = d[2];
        if (!(mode & 0x02)) return std::nullopt;
        font.height = d[3];
        glyphCount = (mode & 0x01) ? 512 : 256;
        glyphBytes = font.height;
        offset = 4;
    } else if (d.size() >= 32 && d[0] == 0x72 && d[1] == 0xB5 && d[2] == 0x4A && d[3] == 0x86) {
        psf2 = true;
        const uint32_t headerSize = readLe32(d, 8), flags = readLe32(d, 12);
        glyphCount = readLe32(d, 16);
        glyphBytes = readLe32(d, 20);
        font.height = int(readLe32(d, 24));
        const uint32_t width = readLe32(d, 28);
        if (!(flags & 1) || width != 8 || glyphBytes != size_t(font.height)) return std::nullopt;
        offset = headerSize;
    } else {
        return std::nullopt;
    }
    if (font.height <= 0 || offset + glyphCount * glyphBytes > d.size()) fail("damaged font file " + path.string());
    for (size_t g = 0; g < glyphCount; ++g)
        font.glyphs.emplace_back(d.begin() + long(offset + g * glyphBytes),
                                 d.begin() + long(offset + (g + 1) * glyphBytes));

    // The Unicode table: per glyph, single code points, then optional sequences
    // (which we skip), then a terminator.
    size_t at = offset + glyphCount * glyphBytes;
    for (size_t g = 0; g < glyphCount && at < d.size(); ++g) {
        bool inSequence = false;
        while (at < d.size()) {
            if (psf2) {
                const uint8_t b = d[at];
                if (b == 0xFF) { ++at; break; }
                if (b == 0xFE) { ++at; inSequence = true; continue; }
                const uint32_t cp = decodeUtf8(d, at);
                if (!inSequence) font.glyphOfCodePoint.emplace(cp, int(g));
            } else {
                if (at + 1 >= d.size()) { at = d.size(); break; }
                const uint32_t v = d[at] | d[at + 1] << 8;
                at += 2;
                if (v == 0xFFFF) break;
                if (v == 0xFFFE) { inSequence = true; continue; }
                if (!inSequence) font.glyphOfCodePoint.emplace(v, int(g));
            }
        }
    }
    return font;
}

// The glyph a font gives a code page 437 character, and whether it is the font's
// own design for it. A bitmap the font also shows for another code page 437
// character (an up arrow standing in for a triangle, a sharp s for an alpha) is
// only a stand-in, and so is the Greek of the 8-row fonts: their Greek letters
// are displaced (alpha shows a sharp s, pi three bars, sigma a box corner), so
// those come from the 16-row fonts instead.
struct Lookup {
    int glyph[256];
    bool exact[256];
    int exactCount = 0;
};

bool isGreek(uint32_t codePoint) { return codePoint >= 0x0370 && codePoint <= 0x03FF; }

Lookup lookUpCp437(const ConsoleFont& font) {
    Lookup result{};
    std::map<std::vector<uint8_t>, int> uses;
    for (int c = 0; c < 256; ++c) {
        const auto it = font.glyphOfCodePoint.find(kCp437[c]);
        result.glyph[c] = it == font.glyphOfCodePoint.end() ? -1 : it->second;
        if (result.glyph[c] >= 0) ++uses[font.glyphs[size_t(result.glyph[c])]];
    }
    for (int c = 0; c < 256; ++c) {
        if (result.glyph[c] < 0) continue;
        const std::vector<uint8_t>& rows = font.glyphs[size_t(result.glyph[c])];
        const bool blank = std::all_of(rows.begin(), rows.end(), [](uint8_t r) { return r == 0; });
        const bool shared = uses[rows] > 1 && !blank;  // the space and the no-break space are both blank
        result.exact[c] = !shared && !(font.height == 8 && isGreek(kCp437[c]));
        result.exactCount += result.exact[c];
    }
    return result;
}

// Shrinks a taller glyph of the same family to 8 rows. Rows are dropped one at a
// time from the longest run of identical rows (the top-most on a tie), blank runs
// before inked ones, so the padding goes first and thin strokes and the gaps
// between them survive. When every run is one row long, blank rows go first, then
// the inner row closest to the one above it (never the first or last).
Glyph8 condenseTo8Rows(std::vector<uint8_t> rows) {
    auto differingBits = [](uint8_t a, uint8_t b) { return __builtin_popcount(unsigned(a ^ b)); };
    while (rows.size() > 8) {
        size_t bestStart = 0, bestLength = 0;
        bool bestBlank = false;
        for (size_t i = 0; i < rows.size();) {
            size_t j = i;
            while (j < rows.size() && rows[j] == rows[i]) ++j;
            const bool blank = rows[i] == 0, longer = j - i > bestLength;
            if (j - i > 1 && ((blank && !bestBlank) || (blank == bestBlank && longer))) {
                bestLength = j - i;
                bestStart = i;
                bestBlank = blank;
            }
            i = j;
        }
        if (bestLength > 1) {
            rows.erase(rows.begin() + long(bestStart));
            continue;
        }
        if (const auto blank = std::find(rows.begin(), rows.end(), uint8_t(0)); blank != rows.end()) {
            rows.erase(blank);
            continue;
        }
        size_t closest = 1;
        for (size_t k = 2; k + 1 < rows.size(); ++k)
            if (differingBits(rows[k], rows[k - 1]) < differingBits(rows[closest], rows[closest - 1])) closest = k;
        rows.erase(rows.begin() + long(closest));
    }
    Glyph8 g{};
    std::copy(rows.begin(), rows.end(), g.begin());
    return g;
}

Glyph8 rotateClockwise(const Glyph8& in) {
    Glyph8 out{};
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (in[7 - c] & (0x80 >> r)) out[r] |= uint8_t(0x80 >> c);
    return out;
}

// Mirrors within the glyph's 7 drawn columns when its 8th (spacing) column is
// empty, so the mirrored glyph keeps the font's spacing column on the right.
Glyph8 mirrorLeftRight(const Glyph8& in) {
    uint8_t rightColumn = 0;
    for (uint8_t row : in) rightColumn |= row & 1;
    const int width = rightColumn ? 8 : 7;
    Glyph8 out{};
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < width; ++c)
            if (in[r] & (0x80 >> c)) out[r] |= uint8_t(0x80 >> (width - 1 - c));
    return out;
}

std::vector<ConsoleFont> loadConsoleFonts(const fs::path& dir, const std::string& suffix, int height) {
    std::vector<ConsoleFont> fonts;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        if (auto font = parsePsf(entry.path()); font && font->height == height) fonts.push_back(std::move(*font));
    }
    return fonts;
}

struct RankedFont {
    const ConsoleFont* font;
    Lookup lookup;
};

// Best coverage of code page 437 first; the name breaks ties so builds repeat.
std::vector<RankedFont> rank(const std::vector<ConsoleFont>& fonts) {
    std::vector<RankedFont> ranked;
    for (const auto& f : fonts) ranked.push_back({&f, lookUpCp437(f)});
    std::sort(ranked.begin(), ranked.end(), [](const RankedFont& a, const RankedFont& b) {
        if (a.lookup.exactCount != b.lookup.exactCount) return a.lookup.exactCount > b.lookup.exactCount;
        return a.font->name < b.font->name;
    });
    return ranked;
}

// Text drawn in the 8 x 8 font by the terminals of the time is closest to these
// fonts' designs for these characters: the lower-case letters and some capitals of
// one, the digits and signs (the PC's own shapes) of another. A missing font leaves
// its characters to the ranking below.
struct PreferredSource {
    const char* font;
    const char* characters;
};
constexpr PreferredSource kPreferredSources[] = {
    {"CyrKoi-VGA8", "CGKLMRabcdefghijklmnopqrsuvxy"},
    {"Arabic-VGA8", "0123456789!\"#$%&'()*+,-.:;<=>?@[\\]^_`{|}~DISTWXtz"},
};

struct DefaultFont {
    Glyph8 glyphs[256]{};
    std::string sources;  // for the generated file's header comment
};

// Each character comes from the first source that has it, in this order: the 8-row
// VGA fonts' own designs (best-covering font first); the side-pointing triangles
// turned from the upward one and the reversed not sign mirrored from the not sign,
// as the adapter's ROM font draws them; the 16-row VGA fonts' own designs condensed
// to 8 rows; and last any stand-in glyph of an 8-row font.
DefaultFont buildDefaultFont(const fs::path& dir) {
    const std::vector<ConsoleFont> small = loadConsoleFonts(dir, "VGA8.psf.gz", 8);
    const std::vector<ConsoleFont> tall = loadConsoleFonts(dir, "VGA16.psf.gz", 16);
    if (small.empty())
        fail("no 8x8 VGA console font (*VGA8.psf.gz) in " + dir.string() + ": install the Debian package " +
             kConsolePackage);
    const std::vector<RankedFont> small8 = rank(small), tall16 = rank(tall);

    DefaultFont out;
    out.sources = small8.front().font->name;
    bool done[256] = {};
    done[0] = true;  // NUL is blank, as in the adapter's ROM font
    for (const PreferredSource& preferred : kPreferredSources) {
        for (const auto& r : small8) {
            if (r.font->name.rfind(preferred.font, 0) != 0) continue;
            for (const char* p = preferred.characters; *p; ++p) {
                const int c = static_cast<unsigned char>(*p);
                if (done[c] || r.lookup.glyph[c] < 0) continue;
                const auto& rows = r.font->glyphs[size_t(r.lookup.glyph[c])];
                std::copy(rows.begin(), rows.end(), out.glyphs[c].begin());
                done[c] = true;
            }
            out.sources += std::string(", ") + preferred.font;
        }
    }
    for (int c = 1; c < 256; ++c) {
        for (const auto& r : small8) {
            if (done[c] || !r.lookup.exact[c]) continue;
            const auto& rows = r.font->glyphs[size_t(r.lookup.glyph[c])];
            std::copy(rows.begin(), rows.end(), out.glyphs[c].begin());
            done[c] = true;
            break;
        }
    }
    auto derive = [&](int c, int from, Glyph8 (*transform)(const Glyph8&)) {
        if (!done[c] && done[from]) out.glyphs[c] = transform(out.glyphs[from]), done[c] = true;
    };
    derive(0x10, 0x1E, [](const Glyph8& g) { return rotateClockwise(g); });
    derive(0x11, 0x1E, [](const Glyph8& g) { return mirrorLeftRight(rotateClockwise(g)); });
    derive(0xA9, 0xAA, [](const Glyph8& g) { return mirrorLeftRight(g); });
    for (int c = 1; c < 256; ++c) {
        for (const auto& r : tall16) {
            if (done[c] || !r.lookup.exact[c]) continue;
            out.glyphs[c] = condenseTo8Rows(r.font->glyphs[size_t(r.lookup.glyph[c])]);
            done[c] = true;
        }
    }
    std::vector<int> missing;
    for (int c = 1; c < 256; ++c) {
        for (const auto& r : small8) {
            if (done[c] || r.lookup.glyph[c] < 0) continue;
            const auto& rows = r.font->glyphs[size_t(r.lookup.glyph[c])];
            std::copy(rows.begin(), rows.end(), out.glyphs[c].begin());
            done[c] = true;
        }
        if (!done[c]) missing.push_back(c);
    }
    if (!missing.empty()) {
        std::string list;
        for (int c : missing) list += " " + std::to_string(c);
        fail("the console fonts in " + dir.string() + " lack code page 437 characters" + list +
             ": install the Debian package " + kConsolePackage);
    }
    return out;
}

// ---------------------------------------------------------------------------
// Hershey fonts

constexpr int kPenUp = -1000;

struct HersheyGlyph {
    int left = 0, right = 0;
    std::vector<std::pair<int, int>> points;  // {kPenUp, kPenUp} lifts the pen
};

std::vector<HersheyGlyph> parseJhf(const fs::path& path) {
    std::ifstream in(path);
    if (!in)
        fail("missing " + path.string() + ": install the Debian package " + kHersheyPackage);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text;
    for (char ch : buffer.str())
        if (ch != '\r') text += ch;

    // Records: 5-column number, 3-column pair count, then the pairs; a record
    // may run on over several lines, so newlines inside a record are skipped.
    std::vector<HersheyGlyph> glyphs;
    size_t at = 0;
    auto nextChar = [&]() -> int {
        while (at < text.size() && text[at] == '\n') ++at;
        return at < text.size() ? text[at++] : -1;
    };
    while (true) {
        while (at < text.size() && text[at] == '\n') ++at;
        if (at >= text.size()) break;
        if (at + 8 > text.size()) fail("damaged Hershey record in " + path.string());
        const int count = std::atoi(text.substr(at + 5, 3).c_str());
        at += 8;
        if (count < 1) fail("damaged Hershey record in " + path.string());
        HersheyGlyph g;
        for (int i = 0; i < count; ++i) {
            const int a = nextChar(), b = nextChar();
            if (a < 0 || b < 0) fail("truncated Hershey record in " + path.string());
            if (i == 0) {
                g.left = a - 'R';
                g.right = b - 'R';
            } else if (a == ' ' && b == 'R') {
                g.points.emplace_back(kPenUp, kPenUp);
            } else {
                g.points.emplace_back(a - 'R', b - 'R');
            }
        }
        glyphs.push_back(std::move(g));
    }
    if (glyphs.size() < 95) fail("too few glyphs in " + path.string());
    return glyphs;
}

// Hershey faces share one grid: capitals stand 21 units, from y = -12 to the
// baseline at y = 9 (y grows downwards).
constexpr double kHersheyCapHeight = 21;
constexpr int kHersheyBaseline = 9;

// A Hershey record as a shape: y upwards from the baseline. A record whose right
// edge is not right of its left edge gets the ink's width plus its left bearing on
// each side.
fontgen::Shape shapeOf(const HersheyGlyph& g) {
    fontgen::Shape shape{double(g.left), double(g.right), {}};
    fontgen::Polyline stroke;
    for (const auto& [hx, hy] : g.points) {
        if (hx == kPenUp) {
            if (!stroke.empty()) shape.strokes.push_back(stroke);
            stroke.clear();
            continue;
        }
        stroke.push_back({double(hx), double(kHersheyBaseline - hy)});
    }
    if (!stroke.empty()) shape.strokes.push_back(stroke);
    const fontgen::InkSpan ink = fontgen::inkSpan(shape);
    if (shape.right <= shape.left) shape.right = ink.empty() ? shape.left : ink.max + (ink.min - shape.left);
    return shape;
}

std::vector<fontgen::Shape> shapesOf(const fs::path& path) {
    std::vector<fontgen::Shape> shapes;
    for (const HersheyGlyph& g : parseJhf(path)) shapes.push_back(shapeOf(g));
    shapes.resize(95);  // the ASCII characters from the space to the tilde
    return shapes;
}

}  // namespace

const std::vector<fontgen::Shape>& fontgen::HersheyLibrary::face(const std::string& name) {
    auto it = faces_.find(name);
    if (it == faces_.end()) it = faces_.emplace(name, shapesOf(fs::path(folder_) / (name + ".jhf"))).first;
    return it->second;
}

namespace {

using fontgen::PeriodFont;

std::vector<PeriodFont> readPeriodMetrics(const fs::path& path) {
    std::ifstream in(path);
    if (!in) fail("cannot read " + path.string());
    std::vector<PeriodFont> fonts(10);
    PeriodFont* current = nullptr;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        if (line.rfind("FONT", 0) == 0) {
            std::string keyword;
            int number = 0;
            words >> keyword >> number;
            if (number < 1 || number > 10) fail("bad font number in " + path.string());
            current = &fonts[size_t(number - 1)];
            words >> current->first >> current->count >> current->top >> current->descender;
            continue;
        }
        if (!current) fail("widths before a FONT line in " + path.string());
        for (int w; words >> w;) current->widths.push_back(w);
    }
    for (const PeriodFont& f : fonts)
        if (f.count <= 0 || int(f.widths.size()) != f.count || f.first + f.count > 256)
            fail("incomplete font metrics in " + path.string());
    return fonts;
}

// How a font's glyphs are made: copied from the Hershey sets one to one, drawn
// from a Hershey face fitted to the period widths and heights, or (bold) widened
// from a skeleton into outlines.
enum class Make { Copied, Fitted, Widened };

// Each BGI stroked font, the Hershey face its glyphs are drawn from (and a Greek
// face for code page 437's Greek letters), where the period font's capitals,
// small letters and descenders reach, in font units, and for fitted faces the
// space the period glyphs leave after their ink.
struct StrokeFontSpec {
    const char* bgiName;
    const char* face;
    const char* greekFace;
    double cap, xHeight, descender;
    Make make;
    int gapAfterInk;
};

constexpr StrokeFontSpec kStrokeFonts[10] = {
    {"TRIP", "rowmant", "greekc", 21, 14, -7, Make::Copied, 0},
    // Small: the period's own tiny design; the single-stroke simplex face on whole units.
    {"LITT", "rowmans", "greeks", 6, 4, -2, Make::Fitted, 2},
    {"SANS", "rowmand", "greekc", 21, 14, -7, Make::Copied, 0},
    {"GOTH", "gothgbt", "greekc", 21, 14, -7, Make::Copied, 0},
    {"SCRI", "scripts", "greeks", 21, 9, -12, Make::Copied, 0},
    {"SIMP", "rowmans", "greeks", 21, 14, -7, Make::Copied, 0},
    {"TSCR", "timesib", "greekc", 21, 14, -7, Make::Copied, 0},
    {"LCOM", "timesr", "greekc", 21, 14, -7, Make::Copied, 0},
    // European: the period's own tall design with a large x-height; the duplex sans stretched to fit.
    {"EURO", "futuram", "greekc", 42, 30, -10, Make::Fitted, 6},
    // Bold: the single-stroke sans as the skeleton of a heavy hollow face.
    {"BOLD", "futural", "greeks", 40, 30, -11, Make::Widened, 0},
};

// No glyph is stretched wider than this many times its natural width; a narrow
// glyph stays narrower than its advance.
constexpr double kMostStretch = 1.5;

// Glyph coordinates are stored in 1/16 font units, so large sizes stay smooth.
constexpr int kSubunits = 16;

// Piecewise-linear map of heights through matching marks (descender, baseline,
// x-height, capital), straight on beyond the outer marks.
struct HeightMap {
    double from[4], to[4];
    double operator()(double y) const {
        int k = y < from[1] ? 0 : y < from[2] ? 1 : 2;
        return to[k] + (y - from[k]) * (to[k + 1] - to[k]) / (from[k + 1] - from[k]);
    }
};

// Where a face's small letters and descenders reach: the top of its x and the
// bottom of its g.
fontgen::Face faceOf(std::vector<fontgen::Shape> ascii, std::vector<fontgen::Shape> greek) {
    fontgen::Face face{std::move(ascii), std::move(greek), kHersheyCapHeight, 0, 0};
    face.xHeight = fontgen::inkSpanY(face.glyph('x')).max;
    face.descender = fontgen::inkSpanY(face.glyph('g')).min;
    if (face.xHeight <= 0 || face.descender >= 0) fail("a Hershey face without an x or a g");
    return face;
}

// Fits a glyph into the period advance `width`, heights through the height map.
// With a gap after the ink, the ink starts at x 0 and stretches (at most
// kMostStretch times its natural size) towards the gap; without, the glyph's
// advance box is stretched to the width, and a narrow one centred in it.
std::vector<fontgen::Polyline> fitGlyph(const fontgen::Shape& shape, int width, const HeightMap& heights,
                                        double naturalScale, int gapAfterInk, bool fillsCell) {
    const fontgen::InkSpan ink = fontgen::inkSpan(shape);
    const bool flush = gapAfterInk > 0 && !fillsCell && !ink.empty();
    const double from = flush ? ink.min : shape.left, span = flush ? ink.max - ink.min : shape.right - shape.left;
    const double room = flush ? width - gapAfterInk : width;
    double scale = span > 0 ? std::max(room, 0.0) / span : naturalScale;
    if (!fillsCell) scale = std::min(scale, kMostStretch * naturalScale);
    const double offset = flush ? 0 : (width - span * scale) / 2;
    std::vector<fontgen::Polyline> out;
    for (const fontgen::Polyline& stroke : shape.strokes) {
        fontgen::Polyline fitted;
        for (const fontgen::Point& p : stroke) fitted.push_back({offset + (p.x - from) * scale, heights(p.y)});
        out.push_back(fitted);
    }
    return out;
}

// The period's own designs are drawn on whole font units. A stroke that shrinks
// to one point keeps a dot there.
std::vector<fontgen::Polyline> onWholeUnits(const std::vector<fontgen::Polyline>& strokes) {
    std::vector<fontgen::Polyline> out;
    for (const fontgen::Polyline& stroke : strokes) {
        fontgen::Polyline snapped;
        for (const fontgen::Point& p : stroke) {
            const fontgen::Point q{std::round(p.x), std::round(p.y)};
            if (snapped.empty() || snapped.back().x != q.x || snapped.back().y != q.y) snapped.push_back(q);
        }
        if (snapped.size() == 1 && stroke.size() > 1) snapped.push_back(snapped.front());
        out.push_back(std::move(snapped));
    }
    return out;
}

// Glyphs of the period's own designs that no fitted Hershey glyph matches, in
// whole font units: the small face's i has a spur at its x-height and a foot,
// and stands in the middle of its advance.
std::optional<std::vector<fontgen::Polyline>> ownDesign(int font, int code) {
    if (font == 2 && code == 'i') return std::vector<fontgen::Polyline>{{{0, 4}, {1, 4}, {1, 0}}, {{0, 0}, {2, 0}}, {{1, 6}, {1, 6}}};
    return std::nullopt;
}

struct BuiltFont {
    const StrokeFontSpec* spec;
    const PeriodFont* metrics;
    // Per code: the strokes in font units, when the font has the code.
    std::vector<std::optional<std::vector<fontgen::Polyline>>> glyphs;
};

// The face the glyphs beyond ASCII are composed from: the copied glyphs
// themselves, or the Hershey face the font is drawn from.
fontgen::Face composingFace(int font, const StrokeFontSpec& spec, const PeriodFont& metrics,
                            fontgen::HersheyLibrary& library) {
    std::vector<fontgen::Shape> greek = library.face(spec.greekFace);
    if (spec.make != Make::Copied) return faceOf(library.face(spec.face), std::move(greek));
    return faceOf(fontgen::hersheyPeriodGlyphs(font, metrics, library), std::move(greek));
}

BuiltFont buildStrokeFont(int font, const PeriodFont& metrics, fontgen::HersheyLibrary& library) {
    const StrokeFontSpec& spec = kStrokeFonts[font - 1];
    const fontgen::Face face = composingFace(font, spec, metrics, library);
    // Copied faces are already in font units; the others take the period heights.
    const bool copied = spec.make == Make::Copied;
    const HeightMap heights{{face.descender, 0, face.xHeight, face.cap},
                            {copied ? face.descender : spec.descender, 0, copied ? face.xHeight : spec.xHeight,
                             copied ? face.cap : spec.cap}};
    BuiltFont built{&spec, &metrics, std::vector<std::optional<std::vector<fontgen::Polyline>>>(256)};
    for (int code = 0; code < 256; ++code) {
        const int width = metrics.width(code);
        if (width < 0) continue;
        const bool ascii = code >= 32 && code <= 126, fillsCell = code >= 176 && code <= 223;
        const fontgen::Shape shape = ascii ? face.glyph(char(code)) : fontgen::composeCp437(code, face);
        std::vector<fontgen::Polyline> strokes;
        if (width == 0 || shape.strokes.empty()) {
        } else if (auto own = ownDesign(font, code)) {
            strokes = *own;
        } else if (spec.make == Make::Widened) {
            strokes = fontgen::boldGlyph(code, shape, width, fillsCell);
        } else if (spec.make == Make::Copied && (ascii || fontgen::isAccentedLetter(code))) {
            strokes = shape.strokes;
        } else {
            strokes = fitGlyph(shape, width, heights, heights.to[3] / face.cap, ascii ? spec.gapAfterInk : 0, fillsCell);
            if (spec.make == Make::Fitted) strokes = onWholeUnits(strokes);
        }
        built.glyphs[size_t(code)] = std::move(strokes);
    }
    return built;
}

// ---------------------------------------------------------------------------
// Output

std::string hexByte(int v) {
    char s[8];
    std::snprintf(s, sizeof s, "0x%02X", v & 0xFF);
    return s;
}

void writeFile(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    if (!out) fail("cannot write " + path.string());
    out << content;
    if (!out.flush()) fail("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: fontgen CONSOLEFONT_DIR HERSHEY_DIR PERIOD_METRICS OUT.cpp OUT.h\n");
        return 2;
    }
    const fs::path consoleDir = argv[1], hersheyDir = argv[2], metricsPath = argv[3], outCpp = argv[4], outH = argv[5];
    const std::vector<PeriodFont> periodFonts = readPeriodMetrics(metricsPath);

    const DefaultFont bitmap = buildDefaultFont(consoleDir);
    fontgen::HersheyLibrary hershey(hersheyDir.string());

    std::ostringstream cpp;
    cpp << "// Generated by fontgen from " << bitmap.sources << " (" << kConsolePackage << ") and the Hershey\n"
        << "// fonts of " << kHersheyPackage << ". Do not edit.\n"
        << "#include \"font_data.h\"\n\nnamespace fontdata {\n\n"
        << "const uint8_t kDefaultFont[256][8] = {\n";
    for (int c = 0; c < 256; ++c) {
        cpp << "    {";
        for (int r = 0; r < 8; ++r) cpp << (r ? ", " : "") << hexByte(bitmap.glyphs[c][r]);
        cpp << "},\n";
    }
    cpp << "};\n\n";

    cpp << "const StrokePoint kStrokePoints[] = {\n";
    std::ostringstream fonts;
    long pointTotal = 0;
    for (int f = 0; f < 10; ++f) {
        const BuiltFont built = buildStrokeFont(f + 1, periodFonts[size_t(f)], hershey);
        fonts << "    {\"" << built.spec->bgiName << "\", \"" << built.spec->face << "\", " << built.metrics->top << ", "
              << built.metrics->descender << ", " << built.metrics->first << ", " << built.metrics->count << ", {\n";
        for (int c = 0; c < 256; ++c) {
            const auto& glyph = built.glyphs[size_t(c)];
            if (!glyph) {
                fonts << "        {0, 0, 0, false},\n";
                continue;
            }
            const long first = pointTotal;
            for (const fontgen::Polyline& stroke : *glyph)
                for (size_t k = 0; k < stroke.size(); ++k) {
                    cpp << "    {" << std::lround(stroke[k].x * kSubunits) << ", " << std::lround(stroke[k].y * kSubunits)
                        << ", " << (k > 0 ? 1 : 0) << "},\n";
                    ++pointTotal;
                }
            fonts << "        {" << first << ", " << pointTotal - first << ", " << built.metrics->width(c) << ", true},\n";
        }
        fonts << "    }},\n";
    }
    cpp << "};\n\nconst StrokeFont kStrokeFonts[10] = {\n" << fonts.str() << "};\n\n}  // namespace fontdata\n";

    std::ostringstream h;
    h << "// Generated by fontgen. Do not edit.\n"
      << "#pragma once\n\n#include <cstdint>\n\nnamespace fontdata {\n\n"
      << "// The 8 x 8 default font in code page 437 order; bit 7 of each row is the\n"
      << "// leftmost pixel.\n"
      << "extern const uint8_t kDefaultFont[256][8];\n\n"
      << "// Stroke coordinates are in 1/kSubunits font units: x rightwards from the\n"
      << "// glyph's left edge, y upwards from the baseline. A point with penDown = 0\n"
      << "// starts a stroke; each point with penDown = 1 draws from the point before.\n"
      << "constexpr int kSubunits = " << kSubunits << ";\n"
      << "struct StrokePoint {\n    int16_t x, y;\n    uint8_t penDown;\n};\n"
      << "// `width` is the advance in font units; characters the face lacks are not present.\n"
      << "struct StrokeGlyph {\n    uint32_t firstPoint;\n    uint16_t pointCount;\n    uint8_t width;\n    bool present;\n};\n"
      << "// top: baseline to the top of a capital; descender: below the baseline (negative);\n"
      << "// the font has the codes first to first + count - 1. All in font units.\n"
      << "struct StrokeFont {\n    const char* bgiName;\n    const char* face;\n    int top;\n"
      << "    int descender;\n    int first;\n    int count;\n    StrokeGlyph glyphs[256];\n};\n\n"
      << "extern const StrokePoint kStrokePoints[];\n"
      << "// Fonts 1 to 10 of the library (triplex ... bold) at index 0 to 9.\n"
      << "extern const StrokeFont kStrokeFonts[10];\n\n}  // namespace fontdata\n";

    writeFile(outCpp, cpp.str());
    writeFile(outH, h.str());
    return 0;
}
