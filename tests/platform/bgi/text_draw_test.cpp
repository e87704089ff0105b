// Drawing text: glyph bits of the default font, the text box and its
// justification, vertical text, clipping and the current position.
#include <string>

#include "graphics_support.h"
#include "platform/bgi/graphics.h"
#include "text_support.h"

using namespace bgi;
using graphics_test::pixelArt;
using text_test::Ink;
using text_test::inkOnPage;

namespace {

class TextDrawing : public graphics_test::Screen {};

// Code page 437 characters through the console font's Unicode table: a box
// corner, a shade and a letter, as the adapter's ROM font draws them.
TEST_F(TextDrawing, DefaultFontGlyphBits) {
    struct Case {
        const char* text;
        const char* art;
    };
    const Case cases[] = {
        {"\xC9",
         "........\n"
         "........\n"
         "..AAAAAA\n"
         "..AA....\n"
         "..AA.AAA\n"
         "..AA.AA.\n"
         "..AA.AA.\n"
         "..AA.AA.\n"},
        {"\xB0",
         "..A...A.\n"
         "A...A...\n"
         "..A...A.\n"
         "A...A...\n"
         "..A...A.\n"
         "A...A...\n"
         "..A...A.\n"
         "A...A...\n"},
        {"A",
         "..AAA...\n"
         ".AA.AA..\n"
         "AA...AA.\n"
         "AAAAAAA.\n"
         "AA...AA.\n"
         "AA...AA.\n"
         "AA...AA.\n"
         "........\n"},
    };
    setcolor(LIGHTGREEN);
    for (const Case& c : cases) {
        cleardevice();
        outtextxy(16, 24, c.text);
        EXPECT_EQ(pixelArt(16, 24, 23, 31), c.art) << c.text;
        EXPECT_EQ(inkOnPage().width() <= 8 && inkOnPage().height() <= 8, true) << c.text;
    }
}

// Every one of the 256 characters has its own glyph (NUL and the blanks aside).
TEST_F(TextDrawing, AllCodePage437CharactersDraw) {
    std::string seen[256];
    for (int c = 1; c < 256; ++c) {
        cleardevice();
        const char text[2] = {char(c), 0};
        outtextxy(0, 0, text);
        seen[c] = pixelArt(0, 0, 7, 7);
    }
    const std::string blank = std::string(8, '.') + "\n";
    std::string empty;
    for (int r = 0; r < 8; ++r) empty += blank;
    for (int c = 1; c < 256; ++c) {
        if (c == ' ' || c == 0xFF) {
            EXPECT_EQ(seen[c], empty) << c;
            continue;
        }
        EXPECT_NE(seen[c], empty) << "character " << c << " draws nothing";
        for (int d = 1; d < c; ++d) {
            if (d == ' ' || d == 0xFF) continue;
            EXPECT_NE(seen[c], seen[d]) << "characters " << d << " and " << c;
        }
    }
}

TEST_F(TextDrawing, ScaledBitmapTextIsBlocksOverAnUntouchedBackground) {
    setfillstyle(SOLID_FILL, BLUE);
    bar(0, 0, 100, 100);
    setcolor(YELLOW);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    outtextxy(10, 10, "\xB0");
    EXPECT_EQ(pixelArt(10, 10, 21, 13),
              "1111EE111111\n"
              "1111EE111111\n"
              "EE111111EE11\n"
              "EE111111EE11\n");
    EXPECT_EQ(graphics_test::countColour(10, 10, 25, 25, YELLOW), 16 * 4);
}

// The full block fills its whole cell, so its ink is the text box itself.
struct JustifyCase {
    int horiz, vert;
    int left, top;  // of the box, relative to the anchor
};

TEST_F(TextDrawing, JustificationPlacesTheBoxAroundTheAnchor) {
    const char* text = "\xDB\xDB\xDB";  // 48 x 16 at size 2
    const JustifyCase cases[] = {
        {LEFT_TEXT, TOP_TEXT, 0, 0},        {CENTER_TEXT, TOP_TEXT, -24, 0},
        {RIGHT_TEXT, TOP_TEXT, -48, 0},     {LEFT_TEXT, CENTER_TEXT, 0, -8},
        {CENTER_TEXT, CENTER_TEXT, -24, -8}, {RIGHT_TEXT, CENTER_TEXT, -48, -8},
        {LEFT_TEXT, BOTTOM_TEXT, 0, -16},   {CENTER_TEXT, BOTTOM_TEXT, -24, -16},
        {RIGHT_TEXT, BOTTOM_TEXT, -48, -16},
    };
    for (const JustifyCase& c : cases) {
        cleardevice();
        settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
        settextjustify(c.horiz, c.vert);
        outtextxy(300, 170, text);
        const Ink expected{300 + c.left, 170 + c.top, 300 + c.left + 47, 170 + c.top + 15};
        EXPECT_EQ(inkOnPage(), expected) << "h " << c.horiz << " v " << c.vert;

        // Vertical text turns the box: 16 wide, 48 tall, justified in screen axes;
        // left-justified it stands to the left of x, as terminals draw it.
        cleardevice();
        settextstyle(DEFAULT_FONT, VERT_DIR, 2);
        outtextxy(300, 170, text);
        const int left = c.horiz == LEFT_TEXT ? -16 : c.horiz == CENTER_TEXT ? -8 : -16;
        const int top = c.vert == TOP_TEXT ? 0 : c.vert == CENTER_TEXT ? -24 : -48;
        const Ink turned{300 + left, 170 + top, 300 + left + 15, 170 + top + 47};
        EXPECT_EQ(inkOnPage(), turned) << "vertical h " << c.horiz << " v " << c.vert;
    }
}

// Stroked text: the same justification of the same box, checked through a wide
// capital row whose ink reaches the box's bottom edge (the baseline).
TEST_F(TextDrawing, StrokedJustificationMovesTheInkByTheBox) {
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    const int w = textwidth("HIH"), h = textheight("HIH");
    settextjustify(LEFT_TEXT, TOP_TEXT);
    outtextxy(200, 150, "HIH");
    const Ink reference = inkOnPage();
    EXPECT_EQ(reference.bottom, 150 + h);  // baseline right under the box
    EXPECT_GE(reference.left, 200);
    EXPECT_LT(reference.right, 200 + w);
    for (int horiz = LEFT_TEXT; horiz <= RIGHT_TEXT; ++horiz)
        for (int vert = BOTTOM_TEXT; vert <= TOP_TEXT; ++vert) {
            cleardevice();
            settextjustify(horiz, vert);
            outtextxy(200, 150, "HIH");
            const int dx = horiz == LEFT_TEXT ? 0 : horiz == CENTER_TEXT ? -w / 2 : -w;
            const int dy = vert == TOP_TEXT ? 0 : vert == CENTER_TEXT ? -h / 2 : -h;
            const Ink moved{reference.left + dx, reference.top + dy, reference.right + dx,
                            reference.bottom + dy};
            EXPECT_EQ(inkOnPage(), moved) << "h " << horiz << " v " << vert;
        }
}

// Vertical text is the horizontal drawing turned 90 degrees counter-clockwise:
// pixel (x, y) of the horizontal box lands at (y, W - 1 - x) of the turned one.
TEST_F(TextDrawing, VerticalTextIsTheHorizontalTurnedCounterClockwise) {
    for (int font : {DEFAULT_FONT, TRIPLEX_FONT, SCRIPT_FONT}) {
        const char* text = "Rip 42";
        cleardevice();
        settextstyle(font, HORIZ_DIR, font == DEFAULT_FONT ? 2 : 4);
        const int w = textwidth(text), h = textheight(text);
        outtextxy(100, 50, text);
        // One row of margin below the box for the baseline of stroked fonts.
        const std::string horizontal = pixelArt(100, 50, 100 + w - 1, 50 + h);
        cleardevice();
        settextstyle(font, VERT_DIR, font == DEFAULT_FONT ? 2 : 4);
        outtextxy(300, 20, text);
        const int left = font == DEFAULT_FONT ? 300 - h : 300;  // 8 x 8 text stands left of x
        std::string turned;
        for (int y = 0; y <= h; ++y) {
            for (int x = 0; x < w; ++x) turned += pixelArt(left + y, 20 + w - 1 - x, left + y, 20 + w - 1 - x)[0];
            turned += '\n';
        }
        // Strokes are drawn from their upper end, so a stroke whose ends swap
        // places when turned may settle a half-way step the other way.
        int differing = 0;
        for (size_t k = 0; k < turned.size() && k < horizontal.size(); ++k) differing += turned[k] != horizontal[k];
        if (font == DEFAULT_FONT)
            EXPECT_EQ(turned, horizontal) << "font " << font;
        else
            EXPECT_LE(differing, 24) << "font " << font << "\n" << turned << "\n" << horizontal;
        EXPECT_EQ(inkOnPage().empty(), false);
    }
}

// Reading bottom to top: the first character is at the bottom.
TEST_F(TextDrawing, VerticalTextReadsUpwards) {
    settextstyle(DEFAULT_FONT, VERT_DIR, 1);
    outtextxy(40, 40, "\xDB ");
    EXPECT_EQ(inkOnPage(), (Ink{32, 48, 39, 55}));  // the box spans x - 8 .. x - 1
}

TEST_F(TextDrawing, BitmapCharactersThatDoNotFitAreSkippedWhole) {
    setviewport(100, 100, 139, 119, 1);  // 40 x 20
    outtextxy(0, 0, "\xDB\xDB\xDB\xDB\xDB\xDB");  // the fifth just fits, the sixth would cross
    EXPECT_EQ(inkOnPage(), (Ink{100, 100, 139, 107}));
    clearviewport();
    outtextxy(4, 13, "\xDB\xDB");  // crosses the bottom edge: nothing at all
    EXPECT_TRUE(inkOnPage().empty());
    outtextxy(-1, 2, "\xDB\xDB");  // the first crosses the left edge
    EXPECT_EQ(inkOnPage(), (Ink{107, 102, 114, 109}));

    // With clipping off only the screen clips, and the origin still moves.
    setviewport(100, 100, 139, 119, 0);
    clearviewport();
    cleardevice();
    outtextxy(0, 0, "\xDB\xDB\xDB\xDB\xDB\xDB");
    EXPECT_EQ(inkOnPage(), (Ink{100, 100, 147, 107}));
    setviewport(0, 0, 639, 349, 1);
    cleardevice();
    outtextxy(636, 0, "\xDB");
    EXPECT_TRUE(inkOnPage().empty());
}

TEST_F(TextDrawing, StrokedTextIsClippedPixelByPixel) {
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 7);
    outtextxy(100, 100, "WWW");
    const std::string full = pixelArt(100, 100, 189, 229);
    cleardevice();
    setviewport(100, 100, 189, 229, 1);
    outtextxy(0, 0, "WWW");
    EXPECT_EQ(pixelArt(100, 100, 189, 229), full);  // inside: unchanged
    setviewport(0, 0, 639, 349, 1);
    const Ink ink = inkOnPage();
    EXPECT_EQ(ink.right, 189);  // cut at the edge, not skipped
    EXPECT_GE(ink.left, 100);
    EXPECT_LE(ink.bottom, 229);
}

TEST_F(TextDrawing, TextNearTheScreenEdgeStaysOnThePage) {
    for (int font = 0; font <= 10; ++font)
        for (int dir : {HORIZ_DIR, VERT_DIR}) {
            settextstyle(font, dir, 10);
            for (int h : {LEFT_TEXT, RIGHT_TEXT})
                for (int v : {BOTTOM_TEXT, TOP_TEXT}) {
                    settextjustify(h, v);
                    outtextxy(639, 349, "Wg\xDB");
                    outtextxy(0, 0, "Wg\xDB");
                    outtextxy(-30000, 30000, "Wg\xDB");
                }
        }
    SUCCEED();  // the sanitizers watch for writes off the page
}

struct CpCase {
    int direction, horiz, vert;
    bool advances;
};

TEST_F(TextDrawing, OuttextAdvancesOnlyHorizontalLeftJustifiedText) {
    const CpCase cases[] = {
        {HORIZ_DIR, LEFT_TEXT, TOP_TEXT, true},    {HORIZ_DIR, LEFT_TEXT, BOTTOM_TEXT, true},
        {HORIZ_DIR, CENTER_TEXT, TOP_TEXT, false}, {HORIZ_DIR, RIGHT_TEXT, TOP_TEXT, false},
        {VERT_DIR, LEFT_TEXT, TOP_TEXT, false},    {VERT_DIR, CENTER_TEXT, CENTER_TEXT, false},
    };
    for (const CpCase& c : cases)
        for (int font : {DEFAULT_FONT, SANS_SERIF_FONT}) {
            settextstyle(font, c.direction, 3);
            settextjustify(c.horiz, c.vert);
            moveto(20, 200);
            outtext("Move");
            EXPECT_EQ(getx(), c.advances ? 20 + textwidth("Move") : 20) << font << " " << c.direction;
            EXPECT_EQ(gety(), 200);
        }

    // Piecewise output lines up with output of the whole text (at size 4, where
    // no truncation of the scaled widths comes between the pieces).
    cleardevice();
    settextstyle(GOTHIC_FONT, HORIZ_DIR, 4);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    moveto(10, 100);
    outtext("Ab");
    outtext("cd");
    const std::string pieces = pixelArt(0, 80, 200, 160);
    cleardevice();
    outtextxy(10, 100, "Abcd");
    EXPECT_EQ(pixelArt(0, 80, 200, 160), pieces);
}

TEST_F(TextDrawing, OuttextxyLeavesTheCurrentPosition) {
    moveto(33, 44);
    outtextxy(100, 100, "x");
    EXPECT_EQ(getx(), 33);
    EXPECT_EQ(gety(), 44);
}

TEST_F(TextDrawing, TextIgnoresTheWriteMode) {
    setwritemode(XOR_PUT);
    setcolor(CYAN);
    outtextxy(10, 10, "\xDB");
    outtextxy(10, 10, "\xDB");
    settextstyle(SIMPLEX_FONT, HORIZ_DIR, 4);
    outtextxy(40, 10, "I");
    outtextxy(40, 10, "I");
    EXPECT_EQ(graphics_test::countColour(10, 10, 17, 17, CYAN), 64);
    EXPECT_GT(graphics_test::countColour(40, 10, 80, 60, CYAN), 0);
}

TEST_F(TextDrawing, TextDrawsOnTheActivePage) {
    setactivepage(1);
    outtextxy(10, 10, "\xDB");
    EXPECT_EQ(graphics_test::countColour(10, 10, 17, 17, WHITE), 64);
    setactivepage(0);
    EXPECT_TRUE(inkOnPage().empty());
}

}  // namespace
