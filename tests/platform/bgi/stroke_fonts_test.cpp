// The stroked fonts against the period fonts: textwidth and textheight of sample
// strings in every font at every size from the measured metrics, and the hollow
// bold face that flood fills colour letter by letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "graphics_support.h"
#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"
#include "platform/bgi/stroke_faces.h"
#include "support/corpus.h"
#include "text_support.h"

using namespace bgi;

namespace {

// One font of font-metrics.txt (beside the corpus): widths by code, -1 outside
// the font, and the header's top and descender.
struct MeasuredFont {
    std::array<int, 256> widths;
    int top = 0, descender = 0;
};

bool readMeasuredFonts(std::array<MeasuredFont, 11>* fonts) {
    std::ifstream in(testing_support::corpusFolder() + "/../font-metrics.txt");
    if (!in) return false;
    const std::regex header(R"(^font (\d+) .*: first (\d+) count (\d+) cap (-?\d+) baseline 0 descender (-?\d+))");
    const std::regex pair(R"((\d+):(\d+))");
    MeasuredFont* current = nullptr;
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, header)) {
            current = &(*fonts)[size_t(std::stoi(m[1]))];
            current->widths.fill(-1);
            current->top = std::stoi(m[4]);
            current->descender = std::stoi(m[5]);
        } else if (current && line.rfind("  ", 0) == 0) {
            for (std::sregex_iterator it(line.begin(), line.end(), pair), end; it != end; ++it)
                current->widths[size_t(std::stoi((*it)[1]))] = std::stoi((*it)[2]);
        }
    }
    return current != nullptr;
}

constexpr int kFactorNum[10] = {3, 2, 3, 1, 4, 5, 2, 5, 3, 4};
constexpr int kFactorDen[10] = {5, 3, 4, 1, 3, 3, 1, 2, 1, 1};

class StrokeFonts : public graphics_test::Screen {};

// textwidth is the sum of the period widths (characters outside a font count as
// a space) times the size factor, truncated; textheight is top minus descender
// times the factor, truncated.
TEST_F(StrokeFonts, WidthsAndHeightsAreThePeriodFontsAtEverySize) {
    std::array<MeasuredFont, 11> measured{};
    if (!readMeasuredFonts(&measured)) GTEST_SKIP() << "no font-metrics.txt beside the corpus";
    const char* samples[] = {"Hamburgefonts", "SOCCER 94", "The quick brown Fox, 1994!", "W.i.l.l",
                             "\x82\x84\x8E\x99\xA4\xE1\xE3", "\xC9\xCD\xBB\xB0\xB1\xDB", "\x01~\x7F\xFE\xFF"};
    for (int font = TRIPLEX_FONT; font <= BOLD_FONT; ++font) {
        const MeasuredFont& m = measured[size_t(font)];
        for (const char* sample : samples) {
            long units = 0;
            for (const char* c = sample; *c; ++c) {
                const int w = m.widths[uint8_t(*c)];
                units += w >= 0 ? w : m.widths[' '];
            }
            for (int size = 1; size <= 10; ++size) {
                settextstyle(font, HORIZ_DIR, size);
                const int num = kFactorNum[size - 1], den = kFactorDen[size - 1];
                EXPECT_EQ(textwidth(sample), int(units * num / den)) << "font " << font << " size " << size << " " << sample;
                EXPECT_EQ(textheight(sample), (m.top - m.descender) * num / den) << "font " << font << " size " << size;
            }
        }
    }
}

// Each drawn character starts at the sum of the scaled and truncated advances
// of the characters before it (scaling the running sum instead drifts right by
// about half a pixel a character at the fractional sizes), while textwidth is the
// summed widths scaled once: the whole string draws exactly as its characters
// drawn one by one at those origins.
TEST_F(StrokeFonts, EachCharacterStartsAtTheSumOfTheTruncatedAdvancesBeforeIt) {
    std::array<MeasuredFont, 11> measured{};
    if (!readMeasuredFonts(&measured)) GTEST_SKIP() << "no font-metrics.txt beside the corpus";
    const std::string sample = "SOCCER 94 Hamburgefonts";
    for (int font = TRIPLEX_FONT; font <= BOLD_FONT; ++font)
        for (int size = 1; size <= 10; ++size) {
            const int num = kFactorNum[size - 1], den = kFactorDen[size - 1];
            settextstyle(font, HORIZ_DIR, size);
            const std::string text = size > 5 ? sample.substr(0, 9) : sample;
            long units = 0;
            for (char c : text) units += measured[size_t(font)].widths[uint8_t(c)];
            EXPECT_EQ(textwidth(text.c_str()), int(units * num / den)) << "font " << font << " size " << size;

            cleardevice();
            outtextxy(2, 10, text.c_str());
            const std::string whole = graphics_test::pixelArt(0, 0, 639, 349);
            cleardevice();
            int x = 2;
            for (char c : text) {
                const char one[2] = {c, 0};
                outtextxy(x, 10, one);
                x += measured[size_t(font)].widths[uint8_t(c)] * num / den;
            }
            EXPECT_TRUE(graphics_test::pixelArt(0, 0, 639, 349) == whole) << "font " << font << " size " << size;
        }
}

// Every character a period font has is drawn with some ink when its width is not
// zero (accented letters, box drawing, Greek and signs included).
TEST_F(StrokeFonts, EveryCharacterWithAWidthHasInk) {
    std::array<MeasuredFont, 11> measured{};
    if (!readMeasuredFonts(&measured)) GTEST_SKIP() << "no font-metrics.txt beside the corpus";
    for (int font = TRIPLEX_FONT; font <= BOLD_FONT; ++font)
        for (int c = 33; c < 255; ++c) {
            if (measured[size_t(font)].widths[size_t(c)] <= 0) continue;
            cleardevice();
            settextstyle(font, HORIZ_DIR, 4);
            const char text[2] = {char(c), 0};
            outtextxy(100, 100, text);
            EXPECT_FALSE(text_test::inkOnPage().empty()) << "font " << font << " code " << c;
        }
}

// Scenes colour bold letters by flood filling inside each stroke: the bold face
// is hollow, so a fill seeded inside the body of a stroke stays in its letter.
// The seed is the middle of the first gap after the first ink on the row through
// the letter's middle: past the outer edge of its leftmost stroke, so inside that
// stroke's body (with solid strokes it would be a counter or the outside).
TEST_F(StrokeFonts, FloodFillInsideABoldStrokeStaysInTheLetter) {
    const std::string text = "SOCCER 94";
    for (int size : {2, 4}) {
        settextstyle(BOLD_FONT, HORIZ_DIR, size);
        const int baseTop = 60, height = textheight("H");
        int x = 20;
        for (char letter : text) {
            const char one[2] = {letter, 0};
            const int advance = textwidth(one);
            if (letter == ' ') {
                x += advance;
                continue;
            }
            cleardevice();
            setcolor(WHITE);
            outtextxy(x, baseTop, one);
            const text_test::Ink box = text_test::inkOnPage();
            const int row = (box.top + box.bottom) / 2 + (letter == '4' ? height / 8 : 0);
            int at = box.left;
            while (at <= box.right && getpixel(at, row) == 0) ++at;
            while (at <= box.right && getpixel(at, row) != 0) ++at;
            const int gapStart = at;
            while (at <= box.right && getpixel(at, row) == 0) ++at;
            ASSERT_LE(at, box.right) << letter << " size " << size << ": no closed stroke on row " << row;
            setfillstyle(SOLID_FILL, LIGHTRED);
            floodfill((gapStart + at - 1) / 2, row, WHITE);
            EXPECT_GT(graphics_test::countColourOnPage(LIGHTRED), 0) << letter;
            EXPECT_EQ(graphics_test::countColour(box.left, box.top, box.right, box.bottom, LIGHTRED),
                      graphics_test::countColourOnPage(LIGHTRED))
                << letter << " size " << size << ": the fill left the letter";
            x += advance;
        }
    }
}

// Fills a real scene aims at its bold letters, each inside a stroke: every one
// colours the inside of its letter and nothing around the text. (An R on a
// slanted leg let the seed under its bowl flood the whole screen.)
TEST_F(StrokeFonts, ScenesFillsAimedInsideBoldLettersStayInThem) {
    struct Seed {
        int x, y;
    };
    struct Case {
        const char* text;
        int size, x, y;
        std::vector<Seed> seeds;
    };
    const Case cases[] = {
        {"RRRR", 2, 371, 152, {{375, 168}, {397, 168}, {417, 168}, {444, 168}, {443, 178}, {445, 188}, {432, 186}}},
    };
    for (const Case& c : cases) {
        cleardevice();
        setcolor(DARKGRAY);
        settextstyle(BOLD_FONT, HORIZ_DIR, c.size);
        outtextxy(c.x, c.y, c.text);
        const text_test::Ink box = text_test::inkOnPage();
        for (const Seed& seed : c.seeds)
            EXPECT_EQ(getpixel(seed.x, seed.y), BLACK) << c.text << ": the seed " << seed.x << "," << seed.y
                                                      << " is on an outline, not inside a stroke";
        setfillstyle(SOLID_FILL, RED);
        for (const Seed& seed : c.seeds) floodfill(seed.x, seed.y, DARKGRAY);
        EXPECT_EQ(graphics_test::countColour(box.left, box.top, box.right, box.bottom, RED),
                  graphics_test::countColourOnPage(RED))
            << c.text << ": a fill left the letters";
        EXPECT_GT(graphics_test::countColourOnPage(RED), 0);
    }
}

// The middles of the bold body's cross-sections on the line at height y (font
// units): the body is what lies inside an odd number of the glyph's loops.
std::vector<std::pair<double, double>> boldBodyAcross(unsigned char c, double y) {
    const fonts::StrokeFace& face = fonts::builtInFace(BOLD_FONT);
    const fonts::StrokeGlyph& g = face.glyphs[c];
    std::vector<double> crossings;
    for (int k = 1; k < g.pointCount; ++k) {
        const fonts::StrokePoint &a = face.points[g.firstPoint + k - 1], &b = face.points[g.firstPoint + k];
        if (!b.penDown) continue;
        const double ay = double(a.y) / fonts::kSubunits, by = double(b.y) / fonts::kSubunits;
        if ((ay > y) == (by > y)) continue;
        crossings.push_back((a.x + (y - ay) / (by - ay) * (b.x - a.x)) / fonts::kSubunits);
    }
    std::sort(crossings.begin(), crossings.end());
    std::vector<std::pair<double, double>> spans;
    for (size_t k = 0; k + 1 < crossings.size(); k += 2) spans.emplace_back(crossings[k], crossings[k + 1]);
    return spans;
}

// Scenes colour bold letters by flood filling inside their strokes: a fill seeded
// in the middle of any stem or bar of a letter or digit stays inside that letter,
// at every size where the stroke has a hollow inside.
TEST_F(StrokeFonts, FillsSeededInsideEveryBoldStrokeStayInTheLetter) {
    const std::string chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const int originX = 40, originY = 20;
    for (int size = 1; size <= 5; ++size) {
        const int num = kFactorNum[size - 1], den = kFactorDen[size - 1];
        settextstyle(BOLD_FONT, HORIZ_DIR, size);
        const int baseline = originY + textheight("H");
        for (char letter : chars) {
            cleardevice();
            setcolor(WHITE);
            const char one[2] = {letter, 0};
            outtextxy(originX, originY, one);
            const text_test::Ink box = text_test::inkOnPage();
            std::vector<uint8_t> drawn(ega::constPagePixels(ega::activePage()),
                                       ega::constPagePixels(ega::activePage()) + ega::kPageBytes);
            int seeds = 0;
            for (double y = -10.5; y < 41; y += 2) {
                for (const auto& [from, to] : boldBodyAcross(uint8_t(letter), y)) {
                    const int left = originX + int(from * num / den), right = originX + int(to * num / den);
                    const int x = originX + int((from + to) / 2 * num / den), row = baseline - int(y * num / den);
                    // Only a stroke with a hollow inside can be coloured from within.
                    if (right - left < 2 || getpixel(x, row) != BLACK) continue;
                    std::memcpy(ega::pagePixels(ega::activePage()), drawn.data(), drawn.size());
                    setfillstyle(SOLID_FILL, LIGHTRED);
                    floodfill(x, row, WHITE);
                    ++seeds;
                    const int inside = graphics_test::countColour(box.left, box.top, box.right, box.bottom, LIGHTRED);
                    const int around = graphics_test::countColour(box.left - 2, box.top - 2, box.right + 2,
                                                                  box.bottom + 2, LIGHTRED);
                    EXPECT_GT(inside, 0) << letter << " size " << size << " seed " << x << "," << row;
                    EXPECT_EQ(around, inside) << letter << " size " << size << ": a fill seeded at " << x << ","
                                              << row << " (font y " << y << ") left the letter";
                }
            }
            EXPECT_GT(seeds, 0) << letter << " size " << size << ": no hollow stroke to fill";
        }
    }
}

// The top and bottom of a built-in glyph's ink, and whether every point lies on
// whole font units.
struct GlyphExtent {
    int top = -1000, bottom = 1000, right = -1000;
    bool wholeUnits = true;
};

GlyphExtent extentOf(int font, unsigned char c) {
    const fonts::StrokeFace& face = fonts::builtInFace(font);
    const fonts::StrokeGlyph& g = face.glyphs[c];
    GlyphExtent e;
    for (int k = 0; k < g.pointCount; ++k) {
        const fonts::StrokePoint& p = face.points[g.firstPoint + k];
        e.wholeUnits = e.wholeUnits && p.x % fonts::kSubunits == 0 && p.y % fonts::kSubunits == 0;
        e.top = std::max(e.top, p.y / fonts::kSubunits);
        e.bottom = std::min(e.bottom, p.y / fonts::kSubunits);
        e.right = std::max(e.right, p.x / fonts::kSubunits);
    }
    return e;
}

// Small, European and bold are drawn on whole font units with the period faces'
// capital height, x-height and descenders; small and European leave their gap
// after the ink of a letter that fills its advance.
TEST_F(StrokeFonts, PeriodDesignsSitOnWholeUnitsAtTheirHeights) {
    struct Design {
        int font, cap, xHeight, descenderOfG, descenderOfP, gapAfterM;
    };
    const Design designs[] = {
        {SMALL_FONT, 6, 4, -2, -2, 2},
        {EUROPEAN_FONT, 42, 30, -10, -10, 6},
        {BOLD_FONT, 40, 30, -11, -7, 7},
    };
    for (const Design& d : designs) {
        for (int c = 33; c < 127; ++c) EXPECT_TRUE(extentOf(d.font, uint8_t(c)).wholeUnits) << d.font << " " << char(c);
        EXPECT_EQ(extentOf(d.font, 'H').top, d.cap) << "font " << d.font;
        EXPECT_EQ(extentOf(d.font, 'H').bottom, 0) << "font " << d.font;
        EXPECT_EQ(extentOf(d.font, 'x').top, d.xHeight) << "font " << d.font;
        EXPECT_EQ(extentOf(d.font, 'g').bottom, d.descenderOfG) << "font " << d.font;
        EXPECT_EQ(extentOf(d.font, 'p').bottom, d.descenderOfP) << "font " << d.font;
        EXPECT_EQ(fonts::builtInFace(d.font).glyphs['M'].width - extentOf(d.font, 'M').right, d.gapAfterM)
            << "font " << d.font;
    }
}

}  // namespace
