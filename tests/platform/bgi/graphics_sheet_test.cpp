// A sheet of every primitive, fill pattern and line style, written as a PNG for a
// person to look at beside the period library's output. Set QUORVA_SHEET_OUT to a
// file name to keep a copy of the picture.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "graphics_support.h"
#include "support/temp_folder.h"
#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"

using namespace bgi;
using Sheet = graphics_test::Screen;

namespace {

void drawLineStyles() {
    const unsigned user = 0x3F0F;
    for (int thick = 0; thick < 2; ++thick)
        for (int style = SOLID_LINE; style <= USERBIT_LINE; ++style) {
            setcolor(9 + style);
            setlinestyle(style, user, thick ? THICK_WIDTH : NORM_WIDTH);
            // Thin horizontal lines take rows 8 to 40 and thick ones are centred on rows 52 to 84,
            // so the two groups stay apart.
            const int y = 8 + style * 8 + thick * 44;
            line(8, y, 150, y);
            line(160 + style * 12, 8 + thick * 44, 170 + style * 12, 44 + thick * 44);
        }
    // The line settings are shared with the functions that run next; left as they were, the frames
    // around the fill patterns would come out thick and patterned.
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
}

void drawFillPatterns() {
    const char user[8] = {'\x18', '\x3C', '\x7E', '\xFF', '\x7E', '\x3C', '\x18', '\x00'};
    for (int p = EMPTY_FILL; p <= USER_FILL; ++p) {
        const int left = 8 + p * 48, top = 110;
        // The colour formula stays within 1 to 15: pattern 0 gives 15, pattern 1 gives 1 and
        // pattern 11 gives 11.
        if (p == USER_FILL)
            setfillpattern(user, 14);
        else
            setfillstyle(p, 1 + (p + 14) % 15);
        bar(left, top, left + 40, top + 40);
        setcolor(WHITE);
        rectangle(left, top, left + 40, top + 40);
    }
}

void drawCurves() {
    setfillstyle(SOLID_FILL, 4);
    setcolor(YELLOW);
    circle(40, 200, 30);
    // An end angle below the start runs on through 0, so 240 to 30 is a sweep of 150 degrees.
    arc(110, 200, 30, 240, 30);
    ellipse(180, 200, 0, 360, 30, 18);
    ellipse(250, 200, 90, 360, 30, 18);
    pieslice(320, 200, 20, 110, 30);
    setfillstyle(SLASH_FILL, 2);
    sector(390, 200, 200, 20, 30, 25);
    setfillstyle(HATCH_FILL, 5);
    fillellipse(460, 200, 30, 20);
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    circle(530, 200, 30);
    arc(600, 200, 300, 120, 30);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
}

void drawPolygonsAndFloods() {
    const int star[] = {60, 245, 72, 280, 30, 258, 90, 258, 48, 280, 60, 245};
    setcolor(LIGHTGREEN);
    setfillstyle(INTERLEAVE_FILL, 3);
    fillpoly(6, star);
    const int zigzag[] = {110, 280, 130, 245, 150, 280, 170, 245, 190, 280};
    setcolor(LIGHTRED);
    drawpoly(5, zigzag);
    setcolor(LIGHTMAGENTA);
    rectangle(210, 245, 290, 285);
    line(210, 245, 290, 285);
    setfillstyle(LTBKSLASH_FILL, 6);
    // The diagonal cuts the rectangle in two, so each half needs its own seed: at x 270 the
    // diagonal is at y 275, which puts (270, 255) above it. The border argument has to match the
    // outline colour for the fill to stop there.
    floodfill(270, 255, LIGHTMAGENTA);
    setfillstyle(CLOSE_DOT_FILL, 11);
    floodfill(230, 275, LIGHTMAGENTA);
    setfillstyle(SOLID_FILL, 8);
    bar3d(320, 255, 380, 285, 12, 1);
    setwritemode(XOR_PUT);
    setcolor(WHITE);
    // All eight lines pass through (480, 265), where an even number of XOR writes leaves black.
    for (int k = 0; k < 8; ++k) line(400, 245 + k * 5, 560, 285 - k * 5);
    setwritemode(COPY_PUT);
}

void drawImageCopy() {
    // The box spans the first four pattern tiles and, at x 200, the left edge of the fifth, so
    // drawFillPatterns has to run first.
    std::vector<uint8_t> image(imagesize(8, 110, 200, 150));
    getimage(8, 110, 200, 150, image.data());
    putimage(8, 300, image.data(), COPY_PUT);
    putimage(220, 300, image.data(), XOR_PUT);
    putimage(220, 300, image.data(), NOT_PUT);
    setviewport(430, 295, 630, 345, 1);
    setcolor(WHITE);
    rectangle(0, 0, 200, 50);
    circle(100, 25, 60);  // clipped by the viewport
    setviewport(0, 0, 639, 349, 1);
}

TEST_F(Sheet, DrawsEveryPrimitiveToAPng) {
    drawLineStyles();
    drawFillPatterns();
    drawCurves();
    drawPolygonsAndFloods();
    drawImageCopy();
    for (int colour = 1; colour < 16; ++colour)
        EXPECT_GT(graphics_test::countColourOnPage(colour), 0) << "colour " << colour;
    testing_support::TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string path = folder.file("sheet-primitives.png");
    std::string error;
    // Stops the test on failure, before file_size, which throws for a missing file.
    ASSERT_TRUE(ega::writePagePng(0, path, &error)) << error;
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    // Without overwrite_existing, a second run with the same target would throw.
    if (const char* keep = std::getenv("QUORVA_SHEET_OUT"))
        std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
