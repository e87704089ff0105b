// getimage / putimage / imagesize in the 16-colour plane layout, and the corpus icons.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graphics_support.h"
#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"

using namespace bgi;
using graphics_test::countColourOnPage;
using graphics_test::pixelArt;
using Images = graphics_test::Screen;

namespace {

TEST(ImageSize, IsHeaderPlusFourPlaneRowsPerLinePlusTrailer) {
    const struct {
        int l, t, r, b;
        unsigned size;
    } cases[] = {
        {0, 0, 0, 0, 10},            // 1 x 1: one byte per plane row
        {0, 0, 7, 0, 10},            // 8 pixels still fit one byte
        {0, 0, 8, 0, 14},            // 9 pixels need two
        {5, 9, 0, 0, 6 + 4 * 1 * 10},  // corners in either order
        {0, 0, 21, 16, 210},         // the size of a 22 x 17 button icon
        {0, 0, 639, 176, 56646},     // the largest corpus icon
        {0, 0, 639, 349, 0xFFFF},    // 64 KB or more
    };
    for (const auto& c : cases) EXPECT_EQ(imagesize(c.l, c.t, c.r, c.b), c.size) << c.r << "x" << c.b;
}

TEST_F(Images, GetimageWritesTheFourPlanesIntensityFirst) {
    // Colours 9 (intensity + blue), 4 (red), 2 (green) and 15 in a row, then 1.
    const int colours[] = {9, 4, 2, 15, 0, 0, 0, 0, 1};
    for (int x = 0; x < 9; ++x) putpixel(10 + x, 20, colours[x]);
    std::vector<uint8_t> buffer(imagesize(10, 20, 18, 20), 0xAA);
    getimage(10, 20, 18, 20, buffer.data());
    const std::vector<uint8_t> expected = {
        8, 0, 0, 0,  // width - 1 = 8, height - 1 = 0
        0x90, 0x00,  // intensity: colours 9 and 15
        0x50, 0x00,  // red: 4 and 15
        0x30, 0x00,  // green: 2 and 15
        0x90, 0x80,  // blue: 9, 15 and the ninth pixel (colour 1)
        0, 0,        // trailing word
    };
    EXPECT_EQ(buffer, expected);
}

TEST_F(Images, RoundTripIsByteForByteAndViewportRelative) {
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 45; ++x) putpixel(100 + x, 50 + y, (x * 7 + y * 3) % 16);
    std::vector<uint8_t> first(imagesize(0, 0, 44, 29));
    setviewport(100, 50, 300, 300, 1);
    getimage(0, 0, 44, 29, first.data());
    putimage(150, 100, first.data(), COPY_PUT);
    std::vector<uint8_t> second(first.size());
    getimage(150, 100, 194, 129, second.data());
    EXPECT_EQ(second, first);
    EXPECT_EQ(getpixel(150 + 44, 100 + 29), getpixel(44, 29));
}

// The colours read out of an image without drawing it are the ones putimage
// draws; the trailing word may be missing, a line may not.
TEST_F(Images, ImageColoursAreWhatPutimageDraws) {
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x) putpixel(x, y, (x * 5 + y * 3) % 16);
    std::vector<uint8_t> image(imagesize(0, 0, 12, 6));
    getimage(0, 0, 12, 6, image.data());
    ImageColours colours;
    ASSERT_TRUE(imageColours(image.data(), image.size() - 2, &colours));
    ASSERT_EQ(colours.width, 13);
    ASSERT_EQ(colours.height, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x) EXPECT_EQ(colours.pixels[size_t(y * 13 + x)], getpixel(x, y)) << x << "," << y;
    EXPECT_FALSE(imageColours(image.data(), image.size() - 3, &colours));
    EXPECT_FALSE(imageColours(image.data(), 3, &colours));
    EXPECT_FALSE(imageColours(nullptr, 100, &colours));
}

TEST_F(Images, PutimageAppliesAllFiveOperations) {
    putpixel(0, 0, 6);
    std::vector<uint8_t> source(imagesize(0, 0, 0, 0));
    getimage(0, 0, 0, 0, source.data());
    const struct {
        int op;
        unsigned result;
    } cases[] = {{COPY_PUT, 6}, {XOR_PUT, 10 ^ 6}, {OR_PUT, 10 | 6}, {AND_PUT, 10 & 6}, {NOT_PUT, 9}};
    for (const auto& c : cases) {
        putpixel(5, 5, 10);
        putimage(5, 5, source.data(), c.op);
        EXPECT_EQ(getpixel(5, 5), c.result) << "op " << c.op;
    }
    putpixel(5, 5, 10);
    putimage(5, 5, source.data(), 5);
    EXPECT_EQ(graphresult(), grError);
    EXPECT_EQ(getpixel(5, 5), 10u);
}

TEST_F(Images, PutimageNeverReadsPastTheBufferItIsGiven) {
    // The header claims 16 x 100 but the buffer holds the header and three lines.
    std::vector<uint8_t> buffer(4 + 3 * 4 * 2);
    buffer[0] = 15;
    buffer[2] = 99;
    for (size_t i = 4; i < buffer.size(); ++i) buffer[i] = 0xFF;
    putimage(0, 0, buffer.data(), COPY_PUT, buffer.size());
    EXPECT_EQ(countColourOnPage(15), 16 * 3);
    EXPECT_EQ(getpixel(0, 3), 0u);
    // Too short for even a header: nothing.
    putimage(100, 100, buffer.data(), COPY_PUT, 3);
    EXPECT_EQ(countColourOnPage(15), 16 * 3);
}

TEST_F(Images, PutimageIgnoresTheViewportClipButStopsAtTheScreenEdge) {
    std::vector<uint8_t> buffer(imagesize(0, 0, 15, 15));
    setfillstyle(SOLID_FILL, 13);
    bar(0, 0, 15, 15);
    getimage(0, 0, 15, 15, buffer.data());
    cleardevice();
    setviewport(600, 300, 610, 310, 1);
    putimage(30, 40, buffer.data(), COPY_PUT);  // from (630, 340): 10 x 10 on the screen
    putimage(-610, -310, buffer.data(), COPY_PUT);  // from (-10, -10): 6 x 6 on the screen
    EXPECT_EQ(countColourOnPage(13), 100 + 36);
    EXPECT_EQ(getpixel(39, 49), 13u);
    EXPECT_EQ(pixelArt(0, 5, 6, 6), "DDDDDD.\n.......\n");
}

TEST_F(Images, GetimageReadsOffScreenPixelsAsZeroAndRefusesImagesOver64K) {
    setfillstyle(SOLID_FILL, 15);
    bar(0, 0, 639, 349);
    std::vector<uint8_t> buffer(imagesize(-8, 0, 7, 0));
    getimage(-8, 0, 7, 0, buffer.data());
    EXPECT_EQ(buffer[4], 0x00);  // intensity plane: the left byte is off the screen
    EXPECT_EQ(buffer[5], 0xFF);
    std::vector<uint8_t> guard(16, 0x5A);
    getimage(0, 0, 639, 349, guard.data());
    EXPECT_EQ(graphresult(), grError);
    EXPECT_EQ(guard, std::vector<uint8_t>(16, 0x5A));
}

// The adapter's memory goes on below the screen: an image put there is not
// shown and can be taken back; page 0's memory holds 819 rows (from row 410 on
// they are page 1's screen), page 1's 409, and what lies past them reads as 0.
TEST_F(Images, ImagesPutBelowTheScreenStayInTheAdaptersMemory) {
    std::vector<uint8_t> image(imagesize(0, 0, 15, 7)), back(image.size());
    setfillstyle(SOLID_FILL, 11);
    bar(0, 0, 15, 7);
    getimage(0, 0, 15, 7, image.data());
    const struct {
        int page, top;
        bool kept;
    } cases[] = {{0, 360, true}, {0, 811, true}, {0, 812, false}, {1, 401, true}, {1, 402, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page) + " row " + std::to_string(c.top));
        setactivepage(c.page);
        cleardevice();
        putimage(100, c.top, image.data(), COPY_PUT);
        EXPECT_EQ(countColourOnPage(11), 0) << "nothing shows on the screen";
        getimage(100, c.top, 115, c.top + 7, back.data());
        EXPECT_EQ(back == image, c.kept);
    }
    // Page 0's rows from 410 on are page 1's screen, 32 KB of each plane in.
    setactivepage(0);
    putimage(0, 420, image.data(), COPY_PUT);
    EXPECT_EQ(ega::constPagePixels(1)[(420 * 640 - ega::kPageOffset)], 11);
    setactivepage(0);
}

// A 21 x 3 image of every colour put at each offset within a byte, with each
// operation, near both screen edges: every pixel is the operation applied to
// the pixel that was there and the one of the image.
TEST_F(Images, PutimageOperationsHoldForEveryPixelAtEveryOffset) {
    for (int x = 0; x < 21; ++x)
        for (int y = 0; y < 3; ++y) putpixel(300 + x, 200 + y, (x + 5 * y) % 16);
    std::vector<uint8_t> image(imagesize(0, 0, 20, 2));
    getimage(300, 200, 320, 202, image.data());
    const auto expected = [](int op, unsigned was, unsigned put) -> unsigned {
        switch (op) {
            case XOR_PUT: return was ^ put;
            case OR_PUT: return was | put;
            case AND_PUT: return was & put;
            case NOT_PUT: return ~put & 15;
            default: return put;
        }
    };
    for (int op : {COPY_PUT, XOR_PUT, OR_PUT, AND_PUT, NOT_PUT})
        for (int left : {-9, 0, 3, 7, 8, 13, 625, 630}) {
            SCOPED_TRACE("op " + std::to_string(op) + " at " + std::to_string(left));
            for (int x = 0; x < 640; ++x) putpixel(x, 10, (x * 3) % 16);
            putimage(left, 9, image.data(), op);
            for (int x = 0; x < 640; ++x) {
                const int col = x - left;
                const unsigned was = (x * 3) % 16;
                const unsigned want = col >= 0 && col < 21 ? expected(op, was, (col + 5) % 16) : was;
                ASSERT_EQ(getpixel(x, 10), want) << "x " << x;
            }
        }
}

// moveimage does what getimage into a buffer and putimage of it do: with the
// viewport moved, rectangles running off the screen, and source and target
// overlapping in either direction.
TEST_F(Images, MoveimageMatchesGetimageThenPutimage) {
    const struct {
        int viewportX, viewportY, left, top, right, bottom, toLeft, toTop;
    } cases[] = {
        {0, 0, 10, 20, 200, 40, 10, 12},      // a scroll strip up by 8, overlapping
        {0, 0, 10, 20, 200, 40, 13, 29},      // down and right, overlapping
        {0, 0, 10, 20, 200, 40, 14, 20},      // right along the same rows
        {0, 0, 10, 20, 200, 40, 6, 20},       // left along the same rows
        {0, 0, 600, 330, 660, 360, 5, 5},     // source partly off the screen: zeros
        {0, 0, 5, 5, 70, 30, 610, 340},       // target partly off the screen
        {0, 0, 50, 50, 60, 60, -5, -5},       // target partly off the top left
        {100, 50, -120, -60, 30, 20, 7, 3},   // viewport-relative, source off the top left
        {0, 0, 639, 170, 0, 0, 0, 1},         // the largest strip an image holds
    };
    const std::vector<uint8_t> pattern = [] {
        std::vector<uint8_t> bytes(ega::kPageBytes);
        for (int i = 0; i < ega::kPageBytes; ++i) bytes[i] = static_cast<uint8_t>((i * 7 + i / 640) % 16);
        return bytes;
    }();
    const auto page = [] { return std::vector<uint8_t>(ega::constPagePixels(0), ega::constPagePixels(0) + ega::kPageBytes); };
    std::vector<uint8_t> image(0x10000);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top) + " to " + std::to_string(c.toLeft));
        setviewport(c.viewportX, c.viewportY, 639, 349, 1);
        std::copy(pattern.begin(), pattern.end(), ega::pagePixels(0));
        getimage(c.left, c.top, c.right, c.bottom, image.data());
        putimage(c.toLeft, c.toTop, image.data(), COPY_PUT);
        const std::vector<uint8_t> throughImage = page();
        std::copy(pattern.begin(), pattern.end(), ega::pagePixels(0));
        moveimage(c.left, c.top, c.right, c.bottom, c.toLeft, c.toTop);
        EXPECT_EQ(page(), throughImage);
        EXPECT_EQ(graphresult(), grOk);
    }
    // Too big for an image: refused as getimage refuses it.
    setviewport(0, 0, 639, 349, 1);
    std::copy(pattern.begin(), pattern.end(), ega::pagePixels(0));
    moveimage(0, 0, 639, 349, 0, 1);
    EXPECT_EQ(graphresult(), grError);
    EXPECT_EQ(page(), pattern);
}

std::vector<uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(Images, EveryCorpusIconHasTheImageSizeAndRedrawsItself) {
    const std::filesystem::path folder = std::filesystem::path(QUORVA_CORPUS_DIR) / "icn";
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no corpus at " << folder;
    int icons = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::vector<uint8_t> icon = readFile(entry.path());
        ASSERT_GE(icon.size(), 4u) << entry.path();
        const int width = (icon[0] | icon[1] << 8) + 1, height = (icon[2] | icon[3] << 8) + 1;
        EXPECT_EQ(icon.size(), imagesize(0, 0, width - 1, height - 1)) << entry.path();
        cleardevice();
        putimage(0, 0, icon.data(), COPY_PUT, icon.size());
        std::vector<uint8_t> back(imagesize(0, 0, width - 1, height - 1));
        getimage(0, 0, width - 1, height - 1, back.data());
        // Bits past the last pixel of a plane row carry no meaning: compare the pixels.
        const int rowBytes = (width + 7) / 8;
        const uint8_t lastMask = static_cast<uint8_t>(0xFF << ((8 - width % 8) % 8));
        bool same = true;
        for (int i = 4; i < 4 + 4 * rowBytes * height; ++i) {
            const bool lastByte = (i - 4) % rowBytes == rowBytes - 1;
            const uint8_t mask = lastByte ? lastMask : 0xFF;
            same = same && (icon[i] & mask) == (back[i] & mask);
        }
        EXPECT_TRUE(same) << entry.path();
        ++icons;
    }
    EXPECT_EQ(icons, 28);
}

}  // namespace
