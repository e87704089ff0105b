// The adapter, set-up, viewport, pixels, pages and palette.
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "graphics_support.h"
#include "support/indexed_png.h"
#include "support/temp_folder.h"
#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"

using namespace bgi;
using graphics_test::pixelArt;

namespace {

// Drives the drawing library through its public calls and checks what they leave in the page
// memory, the palette registers and the change counter of the adapter beneath it. Pixels are held
// as colour numbers, one byte each in rows of 640, and the palette turns them into colours. The
// library's state is global, so calls within a test build on one another, and graphresult has to
// be read right after the call it is to judge, as reading clears it. Tests on Screen start with
// the 640 x 350 mode already set; the plain ones set a mode themselves where they need it.
TEST(EgaAdapter, DefaultPaletteGivesTheSixteenEgaColours) {
    // Each value is 0xRRGGBB. Colour 6 breaks the pattern of the dark colours: its green is halved
    // to 0x55, which gives brown.
    const uint32_t expected[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                   0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                   0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    ega::resetPalette();
    for (int i = 0; i < 16; ++i) {
        ega::Rgb rgb = ega::colourRgb(i);
        EXPECT_EQ(uint32_t(rgb.r << 16 | rgb.g << 8 | rgb.b), expected[i]) << "colour " << i;
    }
}

TEST(EgaAdapter, CopyPageCopiesEveryPixelAndCountsAsAChange) {
    uint8_t* from = ega::pagePixels(0);
    for (int i = 0; i < ega::kPageBytes; ++i) from[i] = static_cast<uint8_t>(i % 16);
    // Taken after the page is filled, so that the copy alone can raise the count.
    uint64_t before = ega::changeCount();
    ega::copyPage(0, 1);
    EXPECT_GT(ega::changeCount(), before);
    const uint8_t* to = ega::constPagePixels(1);
    EXPECT_EQ(std::vector<uint8_t>(to, to + ega::kPageBytes), std::vector<uint8_t>(from, from + ega::kPageBytes));
}

// initgraph answers through driver as well: it holds the driver in use on success and the error
// code on failure. maxY is -1 where no mode is set and there is no size to check.
struct InitCase {
    int driver, mode;
    int result, driverAfter, maxY;
};

TEST(Setup, InitgraphAcceptsTheModesOfThisAdapterOnly) {
    const InitCase cases[] = {
        {EGA, EGAHI, grOk, EGA, 349},
        {EGA, EGALO, grOk, EGA, 199},
        {VGA, VGAMED, grOk, VGA, 349},
        {DETECT, 0, grOk, EGA, 349},
        {VGA, VGAHI, grInvalidMode, grInvalidMode, -1},
        {EGA, 7, grInvalidMode, grInvalidMode, -1},
        {CGA, 0, grFileNotFound, grFileNotFound, -1},
    };
    for (const InitCase& c : cases) {
        int driver = c.driver, mode = c.mode;
        initgraph(&driver, &mode, "");
        EXPECT_EQ(graphresult(), c.result) << c.driver << "/" << c.mode;
        EXPECT_EQ(driver, c.driverAfter) << c.driver << "/" << c.mode;
        if (c.maxY >= 0) {
            EXPECT_EQ(getmaxy(), c.maxY);
            EXPECT_EQ(getmaxx(), 639);
            EXPECT_TRUE(graphicsActive());
        }
    }
    closegraph();
    EXPECT_FALSE(graphicsActive());
}

TEST(Setup, OnlyTheBuiltInDriverRegisters) {
    EXPECT_EQ(registerfarbgidriver(&EGAVGA_driver_far), EGA);
    EXPECT_EQ(graphresult(), grOk);
    static const int notADriver = 0;
    EXPECT_EQ(registerfarbgidriver(&notADriver), grInvalidDriver);
    EXPECT_EQ(graphresult(), grInvalidDriver);
}

TEST(Setup, RestorecrtmodeLeavesGraphicsButKeepsThePages) {
    int driver = EGA, mode = EGAHI;
    initgraph(&driver, &mode, "");
    putpixel(1, 1, 5);
    restorecrtmode();
    EXPECT_FALSE(graphicsActive());
    EXPECT_EQ(ega::constPagePixels(0)[641], 5);
}

// Detection names VGA in its high mode, though initgraph refuses that mode and picks EGA at 350
// lines for DETECT. A caller can't pass this result on to initgraph unchanged.
TEST(Setup, DetectgraphReportsVgaHigh) {
    int driver = -5, mode = -5;
    detectgraph(&driver, &mode);
    EXPECT_EQ(driver, VGA);
    EXPECT_EQ(mode, VGAHI);
}

TEST(Setup, GraphresultReportsOnceAndMessagesMatchTheCodes) {
    // The left edge, 10, lies beyond the right, 5, which is an error. The first graphresult hands
    // the code over and clears it, so the second gives grOk.
    setviewport(10, 10, 5, 5, 1);
    EXPECT_EQ(graphresult(), grError);
    EXPECT_EQ(graphresult(), grOk);
    EXPECT_STREQ(grapherrormsg(grOk), "No error");
    EXPECT_STREQ(grapherrormsg(grNoFloodMem), "Out of memory in flood fill");
    EXPECT_STREQ(grapherrormsg(grError), "Graphics error");
    EXPECT_STREQ(grapherrormsg(grInvalidDeviceNum), "Invalid device number");
    EXPECT_STREQ(grapherrormsg(grInvalidVersion), "Invalid version number");
}

using Screen = graphics_test::Screen;

TEST_F(Screen, InitgraphLeavesTheDocumentedDefaults) {
    viewporttype v;
    getviewsettings(&v);
    EXPECT_EQ((std::vector<int>{v.left, v.top, v.right, v.bottom, v.clip}), (std::vector<int>{0, 0, 639, 349, 1}));
    EXPECT_EQ(getcolor(), 15);
    EXPECT_EQ(getmaxcolor(), 15);
    linesettingstype l;
    getlinesettings(&l);
    EXPECT_EQ(l.linestyle, SOLID_LINE);
    EXPECT_EQ(l.upattern, 0xFFFFu);
    EXPECT_EQ(l.thickness, NORM_WIDTH);
    fillsettingstype f;
    getfillsettings(&f);
    EXPECT_EQ(f.pattern, SOLID_FILL);
    EXPECT_EQ(f.color, 15);
    char user[8];
    getfillpattern(user);
    // The cast matters where char is signed: 0xFF would be -1 there and not equal 255.
    for (char c : user) EXPECT_EQ(static_cast<unsigned char>(c), 0xFF);
    int xasp, yasp;
    getaspectratio(&xasp, &yasp);
    // The two numbers are a ratio: a pixel is 0.775 times as wide as it is high, so a round circle
    // needs more pixels across than down.
    EXPECT_EQ(xasp, 7750);
    EXPECT_EQ(yasp, 10000);
    EXPECT_EQ(getactivepage(), 0);
    EXPECT_EQ(getvisualpage(), 0);
}

TEST_F(Screen, GraphdefaultsRestoresSettingsAndPalette) {
    // Moves the settings away from their defaults first, so that the defaults found afterwards can
    // only come from graphdefaults.
    setviewport(5, 5, 50, 50, 0);
    setcolor(3);
    setlinestyle(DOTTED_LINE, 0, THICK_WIDTH);
    setfillstyle(HATCH_FILL, 2);
    setpalette(1, 40);
    moveto(7, 7);
    graphdefaults();
    viewporttype v;
    getviewsettings(&v);
    EXPECT_EQ(v.right, 639);
    EXPECT_EQ(v.clip, 1);
    EXPECT_EQ(getcolor(), 15);
    EXPECT_EQ(getx(), 0);
    linesettingstype l;
    getlinesettings(&l);
    EXPECT_EQ(l.linestyle, SOLID_LINE);
    fillsettingstype f;
    getfillsettings(&f);
    EXPECT_EQ(f.pattern, SOLID_FILL);
    EXPECT_EQ(ega::paletteRegister(1), 1);
}

TEST_F(Screen, PixelsAreViewportRelativeAndClipped) {
    // A viewport of 4 x 3 pixels, its corner at screen (100, 50). The art starts one column
    // further left, so viewport (3, 2) shows at column 4 of row 2, counted from 0.
    setviewport(100, 50, 103, 52, 1);
    putpixel(0, 0, 1);
    putpixel(3, 2, 2);
    putpixel(4, 0, 3);   // right of the viewport
    putpixel(-1, 0, 4);  // left of it
    EXPECT_EQ(pixelArt(99, 50, 104, 52), ".1....\n......\n....2.\n");
    EXPECT_EQ(getpixel(3, 2), 2u);
    // Reading is not limited to the viewport, only to the screen.
    putpixel(0, 0, 0);
    setviewport(100, 50, 103, 52, 0);
    putpixel(4, 0, 3);
    // This is screen x -1. Without a bounds check it would land on the last pixel of the line
    // above, which the count of colour 5 would show.
    putpixel(-101, 0, 5);  // off the screen
    EXPECT_EQ(pixelArt(99, 50, 104, 50), ".....3\n");
    EXPECT_EQ(getpixel(4, 0), 3u);
    EXPECT_EQ(getpixel(-101, 0), 0u);
    EXPECT_EQ(graphics_test::countColourOnPage(5), 0);
}

TEST_F(Screen, LastScreenPixelCanBeDrawn) {
    putpixel(639, 349, 14);
    // As a plain offset this is 349 * 640 + 640 = 224000, one past the end of the page.
    putpixel(640, 349, 13);
    putpixel(639, 350, 13);
    EXPECT_EQ(getpixel(639, 349), 14u);
    EXPECT_EQ(graphics_test::countColourOnPage(13), 0);
}

TEST_F(Screen, ColourNumbersKeepTheirLowFourBits) {
    // 0x1C is 28, and 28 - 16 = 12; in the same way 0x2A is 42, and 42 - 32 = 10.
    setcolor(0x1C);
    EXPECT_EQ(getcolor(), 12);
    putpixel(1, 1, 0x2A);
    EXPECT_EQ(getpixel(1, 1), 10u);
}

TEST_F(Screen, Egalo200LinesClipsBelowLine199) {
    int driver = EGA, mode = EGALO;
    initgraph(&driver, &mode, "");
    putpixel(10, 199, 7);
    putpixel(10, 200, 7);
    EXPECT_EQ(graphics_test::countColourOnPage(7), 1);
    setviewport(0, 0, 639, 200, 1);
    EXPECT_EQ(graphresult(), grError);
}

TEST_F(Screen, SetviewportRejectsBadRectanglesAndKeepsTheOld) {
    const int bad[][4] = {{-1, 0, 10, 10}, {0, 0, 640, 10}, {0, 0, 10, 350}, {20, 0, 10, 10}, {0, 20, 10, 10}};
    setviewport(1, 2, 30, 40, 1);
    moveto(5, 5);
    for (auto& r : bad) {
        setviewport(r[0], r[1], r[2], r[3], 1);
        EXPECT_EQ(graphresult(), grError);
    }
    viewporttype v;
    getviewsettings(&v);
    EXPECT_EQ((std::vector<int>{v.left, v.top, v.right, v.bottom}), (std::vector<int>{1, 2, 30, 40}));
    EXPECT_EQ(getx(), 5);
    setviewport(3, 3, 9, 9, 1);
    EXPECT_EQ(getx(), 0);  // a new viewport moves the current position to its origin
}

TEST_F(Screen, ClearviewportClearsOnlyTheViewportAndCleardeviceAll) {
    // Fills the page through its pointer, past the drawing calls and the viewport. That must count
    // as writing too, or cleardevice could skip the page.
    std::fill(ega::pagePixels(0), ega::pagePixels(0) + ega::kPageBytes, 9);
    setviewport(10, 10, 12, 11, 1);
    moveto(2, 2);
    clearviewport();
    EXPECT_EQ(pixelArt(9, 9, 13, 12), "99999\n9...9\n9...9\n99999\n");
    EXPECT_EQ(getx(), 0);
    cleardevice();
    EXPECT_EQ(graphics_test::countColourOnPage(0), ega::kPageBytes);
    viewporttype v;
    getviewsettings(&v);
    EXPECT_EQ(v.left, 10);  // cleardevice keeps the viewport
}

// A clear skips memory not written since the mode was set (it reads as zeros):
// every way of drawing must count as writing, or a clear would leave it.
TEST_F(Screen, WhateverWasDrawnSinceTheModeWasSetIsCleared) {
    std::vector<uint8_t> image;
    struct Way {
        const char* what;
        std::function<void()> draw;
    };
    const Way ways[] = {
        {"pixel", [] { putpixel(5, 5, 3); }},
        {"line", [] { setcolor(3); line(0, 0, 50, 20); }},
        {"bar", [] { setfillstyle(SOLID_FILL, 3); bar(5, 5, 40, 40); }},
        {"bitmap text", [] { setcolor(3); outtextxy(10, 10, "Hi"); }},
        {"stroked text", [] { setcolor(3); settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4); outtextxy(10, 10, "Hi"); }},
        {"flood fill", [] { setfillstyle(SOLID_FILL, 3); floodfill(5, 5, 15); }},
        {"image", [&image] {
             // The area copied is all 0, so a plain put would leave the page blank; NOT_PUT
             // inverts the bits and draws colour 15.
             image.assign(imagesize(0, 0, 9, 9), 0);
             getimage(0, 0, 9, 9, image.data());
             putimage(20, 20, image.data(), NOT_PUT);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        // Setting the mode anew makes the memory count as unwritten again, so no way of drawing
        // profits from the one before.
        int driver = EGA, mode = EGAHI;
        initgraph(&driver, &mode, "");
        way.draw();
        // If nothing had been drawn, the check after the clear would hold without proving
        // anything.
        ASSERT_LT(graphics_test::countColourOnPage(0), ega::kPageBytes);
        cleardevice();
        EXPECT_EQ(graphics_test::countColourOnPage(0), ega::kPageBytes);
    }
}

TEST_F(Screen, ActivePageTakesDrawingWhileVisualPageIsShown) {
    setactivepage(1);
    putpixel(5, 5, 6);
    EXPECT_EQ(ega::constPagePixels(1)[5 * 640 + 5], 6);
    EXPECT_EQ(ega::constPagePixels(0)[5 * 640 + 5], 0);
    EXPECT_EQ(getvisualpage(), 0);
    uint64_t before = ega::changeCount();
    setvisualpage(1);
    EXPECT_GT(ega::changeCount(), before);
    // There are two pages, 0 and 1; a refused number keeps the active page.
    setactivepage(2);
    EXPECT_EQ(graphresult(), grError);
    EXPECT_EQ(getactivepage(), 1);
}

TEST_F(Screen, SetpaletteRecoloursPixelsAlreadyDrawn) {
    putpixel(0, 0, 4);
    uint64_t before = ega::changeCount();
    // 63 sets all six bits of an EGA palette value, so red, green and blue are each 255.
    setpalette(4, 63);
    EXPECT_GT(ega::changeCount(), before);
    EXPECT_EQ(getpixel(0, 0), 4u);
    ega::Rgb rgb = ega::colourRgb(4);
    EXPECT_EQ(rgb.r + rgb.g + rgb.b, 3 * 255);
    // Values end at 63 and registers at 15. Had 64 been cut to six bits, register 4 would hold 0.
    setpalette(4, 64);
    setpalette(16, 1);
    EXPECT_EQ(graphresult(), grError);
    EXPECT_EQ(ega::paletteRegister(4), 63);
}

TEST_F(Screen, SetallpaletteSkipsMinusOneEntries) {
    palettetype p;
    p.size = 16;
    // -1 leaves a register as it is, so 1 and 6 keep their defaults, 1 and 20, while 2 and 15
    // change.
    for (int i = 0; i < 16; ++i) p.colors[i] = -1;
    p.colors[2] = 36;
    p.colors[15] = 0;
    setallpalette(&p);
    palettetype now;
    getpalette(&now);
    EXPECT_EQ(now.size, 16);
    EXPECT_EQ(now.colors[1], 1);
    EXPECT_EQ(now.colors[2], 36);
    EXPECT_EQ(now.colors[6], 20);
    EXPECT_EQ(now.colors[15], 0);
}

TEST_F(Screen, SetbkcolorLoadsRegisterZeroFromTheDefaultTable) {
    setpalette(1, 36);
    setbkcolor(BLUE);
    EXPECT_EQ(getbkcolor(), BLUE);
    EXPECT_EQ(ega::paletteRegister(0), 1);  // the default blue, not the reloaded 36
    setbkcolor(BLACK);
    EXPECT_EQ(ega::paletteRegister(0), 0);
}

// The PNG read back: size, palette and the indices.
TEST_F(Screen, WritePagePngStoresColourNumbersAndTheCurrentPalette) {
    putpixel(0, 0, 1);
    putpixel(639, 349, 15);
    // Makes page 1 the active one before page 0 is exported, so that writing the active page in
    // place of the one asked for would show.
    setactivepage(1);
    putpixel(3, 3, 9);  // page 1 only
    setpalette(1, 63);
    testing_support::TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    std::string path = folder.file("page0.png");
    std::string error;
    ASSERT_TRUE(ega::writePagePng(0, path, &error)) << error;
    testing_support::IndexedPng png = testing_support::readIndexedPng(path);
    EXPECT_EQ(png.width, 640u);
    EXPECT_EQ(png.height, 350u);
    EXPECT_EQ(png.bitDepth, 8);
    EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_PALETTE);
    ASSERT_EQ(png.palette.size(), 16u);
    EXPECT_EQ(png.palette[1].red, 255);
    EXPECT_EQ(png.palette[6].green, 0x55);
    ASSERT_EQ(png.pixels.size(), 640u * 350u);
    EXPECT_EQ(png.pixels[0], 1);
    EXPECT_EQ(png.pixels[3 * 640 + 3], 0);
    EXPECT_EQ(png.pixels.back(), 15);
    // A finished write leaves no .tmp file beside the picture.
    EXPECT_EQ(std::fopen((path + ".tmp").c_str(), "rb"), nullptr);
}

TEST_F(Screen, ReadPagePngGivesBackThePageAndRefusesOtherFiles) {
    // Draws a slanting line in changing colours, so that rows or columns out of place would show
    // in the comparison.
    for (int x = 0; x < 640; ++x) putpixel(x, x % 350, x % 16);
    testing_support::TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string path = folder.file("page.png");
    ASSERT_TRUE(ega::writePagePng(0, path, nullptr));
    std::vector<uint8_t> pixels;
    std::string error;
    ASSERT_TRUE(ega::readPagePng(path, &pixels, &error)) << error;
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), ega::constPagePixels(0)));
    // std::equal stops at the end of pixels, so a short or empty result would have passed the line
    // above; the size rules that out.
    ASSERT_EQ(pixels.size(), size_t(ega::kPageBytes));

    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Bad {
        const char* what;
        std::string bytes;
    };
    std::string otherSize = bytes;
    otherSize[8 + 8 + 7] = 100;  // the height's low byte: 640 x 100
    std::string damaged = bytes;
    // XOR with a value other than 0 changes the byte whatever it held.
    damaged[bytes.size() / 2] ^= 0x55;
    const Bad bad[] = {
        {"cut short", bytes.substr(0, bytes.size() / 2)},
        {"another size", otherSize},
        {"damaged data", damaged},
        {"not a PNG", "GIF89a"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        folder.write("bad.png", b.bytes);
        EXPECT_FALSE(ega::readPagePng(folder.file("bad.png"), &pixels, &error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(ega::readPagePng(folder.file("missing.png"), &pixels, &error));
}

TEST_F(Screen, WritePagePngReportsAnUnwritablePath) {
    std::string error;
    EXPECT_FALSE(ega::writePagePng(0, "/nonexistent-folder/x.png", &error));
    // The message is the system's own text for a missing file or folder, without the path added.
    EXPECT_EQ(error, std::strerror(ENOENT));
}

}  // namespace
