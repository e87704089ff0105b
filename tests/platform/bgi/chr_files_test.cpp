// Stroked font files: a written face reads back the same and draws the same,
// malformed files are refused with one line naming them, and a folder of font
// files replaces only the fonts it holds.
#include <gtest/gtest.h>

#include <string>

#include "graphics_support.h"
#include "platform/bgi/chr_files.h"
#include "platform/bgi/graphics.h"
#include "platform/bgi/stroke_faces.h"
#include "support/temp_folder.h"

using namespace bgi;
using namespace bgi::fonts;

namespace {

class ChrFiles : public graphics_test::Screen {
protected:
    void SetUp() override {
        graphics_test::Screen::SetUp();
        useBuiltInFaces();
    }
    void TearDown() override { useBuiltInFaces(); }
};

// A small face: "A" a tent with a bar, "B" a box drawn from two strokes, on whole units.
StrokeFace smallFace() {
    StrokeFace face;
    face.name = "TEST";
    face.top = 20;
    face.descender = -5;
    face.first = 'A';
    face.count = 2;
    const auto u = [](int units) { return int16_t(units * kSubunits); };
    face.points = {{u(0), u(0), false},  {u(6), u(20), true},  {u(12), u(0), true}, {u(3), u(8), false},
                   {u(9), u(8), true},   {u(0), u(0), false},  {u(0), u(20), true}, {u(10), u(20), true},
                   {u(10), u(0), false}, {u(-2), u(-5), true}};
    face.glyphs['A'] = {0, 5, 14};
    face.glyphs['B'] = {5, 5, 12};
    return face;
}

// Where the strokes of `text` land in `font` at size 4 and size 7.
std::string drawing(int font, const char* text) {
    std::string art;
    for (int size : {4, 7}) {
        cleardevice();
        settextstyle(font, HORIZ_DIR, size);
        outtextxy(20, 20, text);
        art += graphics_test::pixelArt(10, 10, 220, 120);
    }
    return art;
}

TEST_F(ChrFiles, WrittenFaceReadsBackTheSame) {
    const StrokeFace face = smallFace();
    StrokeFace read;
    std::string why;
    ASSERT_TRUE(readChrFont(writeChrFont(face), &read, &why)) << why;
    EXPECT_EQ(read, face);
}

// The name is free bytes in the file, 0x1A (the end of the file's text) too.
TEST_F(ChrFiles, NameHoldingTheTextEndReadsBack) {
    for (const char* name : {"\x1A\x1A\x1A\x1A", "AB\x1A" "C", "ABC\x1A"}) {
        StrokeFace face = smallFace();
        face.name = std::string(name, 4);
        StrokeFace read;
        std::string why;
        ASSERT_TRUE(readChrFont(writeChrFont(face), &read, &why)) << why;
        EXPECT_EQ(read, face);
    }
}

// A built-in face written to a file (its points on whole units) and read back
// draws exactly as the built-in face does with those points.
TEST_F(ChrFiles, LoadedBuiltInFaceDrawsTheSame) {
    for (int font : {TRIPLEX_FONT, BOLD_FONT}) {
        StrokeFace rounded = builtInFace(font);
        for (StrokePoint& p : rounded.points) {
            p.x = int16_t((p.x >= 0 ? p.x + kSubunits / 2 : p.x - kSubunits / 2) / kSubunits * kSubunits);
            p.y = int16_t((p.y >= 0 ? p.y + kSubunits / 2 : p.y - kSubunits / 2) / kSubunits * kSubunits);
        }
        StrokeFace read;
        std::string why;
        ASSERT_TRUE(readChrFont(writeChrFont(builtInFace(font)), &read, &why)) << why;
        EXPECT_EQ(read, rounded) << "font " << font;
        useFace(font, rounded, "memory");
        const std::string expected = drawing(font, "Quorva \x82\xC9");
        useFace(font, read, "file");
        EXPECT_EQ(drawing(font, "Quorva \x82\xC9"), expected) << "font " << font;
    }
}

// Offsets are 16-bit words: a face whose strokes need more is not written.
TEST_F(ChrFiles, FaceTooLargeForTheFormatIsNotWritten) {
    StrokeFace face = smallFace();
    face.first = 0;
    face.count = 256;
    face.points.assign(300, StrokePoint{16, 16, true});
    for (StrokeGlyph& g : face.glyphs) g = {0, 300, 10};  // every character shares the strokes
    EXPECT_TRUE(writeChrFont(face).empty());
    face.count = 100;
    EXPECT_FALSE(writeChrFont(face).empty());
}

// The operation (0, 1) marks nothing and is skipped.
TEST_F(ChrFiles, MarkerOperationIsSkipped) {
    std::string bytes = writeChrFont(smallFace());
    bytes.insert(bytes.size() - 2 * 5, std::string("\x00\x80", 2));  // after the first point of B
    StrokeFace read;
    std::string why;
    ASSERT_TRUE(readChrFont(bytes, &read, &why)) << why;
    EXPECT_EQ(read.points, smallFace().points);
}

TEST_F(ChrFiles, MalformedFilesAreRefused) {
    const std::string good = writeChrFont(smallFace());
    const size_t h = 0x80;  // the font header
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    auto changed = [&](size_t at, std::string with) { return std::string(good).replace(at, with.size(), with); };
    const Case cases[] = {
        {"bad signature", changed(0, "PX"), "no stroked font signature"},
        {"empty file", "", "no stroked font signature"},
        {"no end of the text", good.substr(0, 20), "the file header is cut short"},
        {"header offset past the end", changed(good.find('\x1A') + 1, std::string("\xFF\x7F", 2)),
         "no stroked font header"},
        {"no stroke font mark", changed(h, "-"), "no stroked font header"},
        {"no characters", changed(h + 1, std::string("\0\0", 2)), "the character count is out of range"},
        {"too many characters", changed(h + 1, std::string("\xFF\x00", 2)), "the character count is out of range"},
        {"past code 255", changed(h + 4, "\xFF"), "the character count is out of range"},
        {"no height", changed(h + 8, std::string("\xF0", 1)), "the font has no height"},
        {"tables cut short", good.substr(0, h + 16 + 3), "the character tables run past the end of the file"},
        {"stroke offset past the end", changed(h + 16, std::string("\xF0\x7F", 2)),
         "a character's strokes run past the end of the file"},
        {"no end operation", good.substr(0, good.size() - 2), "a character's strokes run past the end of the file"},
    };
    for (const Case& c : cases) {
        StrokeFace read;
        std::string why;
        EXPECT_FALSE(readChrFont(c.bytes, &read, &why)) << c.name;
        EXPECT_EQ(why, c.reason) << c.name;
    }
    // A character of endless operations is no font either.
    std::string endless = good.substr(0, good.size() - 2);
    for (int k = 0; k < 5000; ++k) endless += std::string("\x81\x81", 2);
    endless += std::string(2, '\0');
    StrokeFace read;
    std::string why;
    EXPECT_FALSE(readChrFont(endless, &read, &why));
    EXPECT_EQ(why, "a character's strokes have no end operation");
}

// Font files found in the folder (any letter case) replace their fonts; a bad
// file is refused on stderr and its font stays built in; the others stay built in.
TEST_F(ChrFiles, FolderOfFontFiles) {
    testing_support::TempFolder folder;
    StrokeFace triplex = smallFace();
    triplex.name = "TRIP";
    folder.write("trip.chr", writeChrFont(triplex));
    folder.write("Bold.Chr", "PK\x08\x08 not a font");
    testing::internal::CaptureStderr();
    useFontFolder(folder.path());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(faceOrigin(TRIPLEX_FONT).builtIn);
    EXPECT_EQ(faceOrigin(TRIPLEX_FONT).path, folder.file("trip.chr"));
    EXPECT_EQ(strokeFace(TRIPLEX_FONT), triplex);
    EXPECT_TRUE(faceOrigin(BOLD_FONT).builtIn);
    EXPECT_EQ(strokeFace(BOLD_FONT), builtInFace(BOLD_FONT));
    EXPECT_TRUE(faceOrigin(SMALL_FONT).builtIn);
    EXPECT_EQ(err, "quorva: " + folder.file("Bold.Chr") +
                       ": not a stroked font file (the file header is cut short); the built-in bold font is used\n");
    // The loaded font measures and draws by its own widths and strokes.
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    EXPECT_EQ(textwidth("AB"), 26);
    EXPECT_EQ(textheight("AB"), 25);
    useFontFolder("");
    EXPECT_TRUE(faceOrigin(TRIPLEX_FONT).builtIn);
}

}  // namespace
