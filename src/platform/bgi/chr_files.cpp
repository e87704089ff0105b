// The .CHR stroked font format: a "PK" 08 08 signature and a text ending in 0x1A,
// the file header's size, then at that offset the font header, the offsets and
// widths of the characters and their stroke operations (two bytes each, x and y
// in seven signed bits, the top bits the operation).
#include "platform/bgi/chr_files.h"

#include <algorithm>
#include <cmath>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/dos/dos_files.h"

namespace bgi::fonts {

namespace {

constexpr std::string_view kSignature{"PK\x08\x08", 4};
constexpr size_t kFontHeaderSize = 16;
constexpr size_t kFileHeaderSize = 0x80;
// More operations than this in one character is no font (a real character has
// a few hundred at most).
constexpr size_t kMostOperations = 4000;

struct Reader {
    std::string_view bytes;
    bool has(size_t at, size_t n) const { return at <= bytes.size() && n <= bytes.size() - at; }
    unsigned byte(size_t at) const { return uint8_t(bytes[at]); }
    unsigned word(size_t at) const { return byte(at) | byte(at + 1) << 8; }
    int signedByte(size_t at) const { return int8_t(uint8_t(bytes[at])); }
};

// A 7-bit two's complement number (bit 6 the sign).
int seven(unsigned b) { return (b & 0x40) ? int(b & 0x7F) - 128 : int(b & 0x7F); }

bool refuse(std::string* why, const char* reason) {
    *why = reason;
    return false;
}

// The strokes of one character from `at` up to its end operation.
bool readStrokes(const Reader& r, size_t at, StrokeFace* face, std::string* why) {
    for (size_t ops = 0; ops < kMostOperations; ++ops, at += 2) {
        if (!r.has(at, 2)) return refuse(why, "a character's strokes run past the end of the file");
        const unsigned b1 = r.byte(at), b2 = r.byte(at + 1);
        const bool op1 = b1 & 0x80, op2 = b2 & 0x80;
        if (!op1 && !op2) return true;
        if (!op1) continue;  // the (0, 1) operation marks nothing to draw
        face->points.push_back({int16_t(seven(b1) * kSubunits), int16_t(seven(b2) * kSubunits), op2});
    }
    return refuse(why, "a character's strokes have no end operation");
}

}  // namespace

bool readChrFont(std::string_view bytes, StrokeFace* out, std::string* why) {
    const Reader r{bytes};
    if (bytes.substr(0, kSignature.size()) != kSignature) return refuse(why, "no stroked font signature");
    const size_t textEnd = bytes.find('\x1A', kSignature.size());
    if (textEnd == std::string_view::npos || !r.has(textEnd + 1, 10)) return refuse(why, "the file header is cut short");
    const size_t h = r.word(textEnd + 1);
    if (!r.has(h, kFontHeaderSize) || r.byte(h) != '+') return refuse(why, "no stroked font header");
    StrokeFace face;
    face.name = std::string(bytes.substr(textEnd + 3, 4));
    face.count = int(r.word(h + 1));
    face.first = int(r.byte(h + 4));
    const size_t strokes = h + r.word(h + 5);
    face.top = r.signedByte(h + 8);
    face.descender = r.signedByte(h + 10);
    if (face.count < 1 || face.first + face.count > 256) return refuse(why, "the character count is out of range");
    if (face.top <= face.descender) return refuse(why, "the font has no height");
    const size_t offsets = h + kFontHeaderSize, widths = offsets + 2 * size_t(face.count);
    if (!r.has(widths, size_t(face.count)) || !r.has(strokes, 0))
        return refuse(why, "the character tables run past the end of the file");
    for (int i = 0; i < face.count; ++i) {
        StrokeGlyph& g = face.glyphs[size_t(face.first + i)];
        g.firstPoint = uint32_t(face.points.size());
        g.width = uint8_t(r.byte(widths + size_t(i)));
        if (!readStrokes(r, strokes + r.word(offsets + 2 * size_t(i)), &face, why)) return false;
        g.pointCount = uint16_t(face.points.size() - g.firstPoint);
    }
    *out = std::move(face);
    return true;
}

namespace {

void putWord(std::string& out, unsigned value) {
    out += char(value & 0xFF);
    out += char(value >> 8 & 0xFF);
}

char sevenBits(int subunits) {
    const int units = std::clamp(int(std::lround(double(subunits) / kSubunits)), -64, 63);
    return char(units & 0x7F);
}

}  // namespace

std::string writeChrFont(const StrokeFace& face) {
    std::string strokes, offsets, widths;
    for (int i = 0; i < face.count; ++i) {
        const StrokeGlyph& g = face.glyphs[size_t(face.first + i)];
        putWord(offsets, unsigned(strokes.size()));
        widths += char(g.width);
        for (uint32_t k = 0; k < g.pointCount; ++k) {
            const StrokePoint& p = face.points[g.firstPoint + k];
            strokes += char(0x80 | sevenBits(p.x));
            strokes += char((p.penDown ? 0x80 : 0) | sevenBits(p.y));
        }
        strokes += std::string(2, '\0');
    }
    // The offsets are 16-bit words.
    if (strokes.size() > 0xFFFF || offsets.size() + widths.size() + strokes.size() + kFontHeaderSize > 0xFFFF) return {};
    std::string name = face.name;
    name.resize(4, ' ');
    // The text ends at its first 0x1A, so the name it shows may hold none.
    std::string shown = name;
    std::replace(shown.begin(), shown.end(), '\x1A', '_');
    std::string out = std::string(kSignature) + "BGI Quorva stroked font " + shown + "\x1A";
    putWord(out, kFileHeaderSize);
    out += name;
    putWord(out, unsigned(kFontHeaderSize + offsets.size() + widths.size() + strokes.size()));
    out += '\x01';  // version 1.0
    out += '\x00';
    out.resize(kFileHeaderSize, '\0');
    out += '+';
    putWord(out, unsigned(face.count));
    out += '\0';
    out += char(face.first);
    putWord(out, unsigned(kFontHeaderSize + offsets.size() + widths.size()));
    out += '\0';  // scan flag
    out += char(face.top);
    out += '\0';  // the baseline
    out += char(face.descender);
    out += std::string(5, '\0');
    return out + offsets + widths + strokes;
}

namespace {

// The file of `font` in the folder of `prefix` (dos::folderPrefix), its name
// matched without regard to case.
std::string fontFilePath(const std::string& prefix, int font) {
    return dos::resolvePath(prefix + fontFileName(font) + ".CHR");
}

}  // namespace

std::string fontFolderRefusal(const std::string& folder) {
    struct stat st {};
    if (::stat(dos::resolvePath(folder).c_str(), &st) != 0) return std::strerror(errno);
    if (!S_ISDIR(st.st_mode)) return "not a folder";
    const std::string prefix = dos::folderPrefix(folder);
    for (int font = 1; font <= 10; ++font)
        if (dos::exists(fontFilePath(prefix, font))) return {};
    return "holds no stroked font file (TRIP.CHR to BOLD.CHR)";
}

void useFontFolder(const std::string& folder) {
    useBuiltInFaces();
    if (folder.empty()) return;
    const std::string prefix = dos::folderPrefix(folder);
    for (int font = 1; font <= 10; ++font) {
        const std::string path = fontFilePath(prefix, font);
        std::string bytes;
        if (!dos::exists(path) || !dos::readFileBytes(path, &bytes)) continue;
        StrokeFace face;
        std::string why;
        if (readChrFont(bytes, &face, &why))
            useFace(font, std::move(face), path);
        else
            std::fprintf(stderr, "quorva: %s: not a stroked font file (%s); the built-in %s font is used\n",
                         path.c_str(), why.c_str(), fontDescription(font));
    }
}

}  // namespace bgi::fonts
