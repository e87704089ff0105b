// The stroked fonts against the period fonts: textwidth and textheight of sample
// strings in every font at every size from the measured metrics, and the hollow
// bold face that flood fills colour letter by letter.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "graphics_support.h"
#include "platform/bgi/graphics.h"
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

}  // namespace
