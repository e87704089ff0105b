// Sheets of every font at several sizes, written as PNGs to look at. Set
// QUORVA_SHEET_COPY to a folder to get copies named sheet-fonts*.png there.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics_support.h"
#include "support/temp_folder.h"
#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"
#include "text_support.h"

using namespace bgi;

namespace {

// Draws contact sheets of the fonts on the active page and saves each as a PNG in a temporary
// folder, for judging by eye. The checks cover only that the files get written and their size.
// Text style, justification and colour are shared library state, so each helper sets what it needs
// just before drawing. The test draws a sheet, writes it, clears the page and goes on to the next,
// collecting the paths for the size check and the optional copy.
class TextSheet : public graphics_test::Screen {};

// Indexed by font number, so the order must follow the numbering from DEFAULT_FONT, 0, to
// BOLD_FONT, 10.
const char* const kFontNames[11] = {"Default", "Triplex", "Small",   "Sans serif", "Gothic", "Script",
                                    "Simplex", "Triplex script", "Complex", "European", "Bold"};

// Leaves the default font at size 1, left and top justified, in the given colour; callers choose
// their own style after it, not before.
void label(int x, int y, const std::string& text, int colour) {
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    setcolor(colour);
    outtextxy(x, y, text.c_str());
}

// The default font's 256 characters, vertical text and the justification anchors.
void drawDefaultFontPage() {
    label(8, 4, "Code page 437, size 1", YELLOW);
    for (int c = 0; c < 256; ++c) {
        const char text[2] = {char(c), 0};
        setcolor(WHITE);
        // A 16 by 16 grid with a 12 pixel pitch: 0xC9 (201) is column 9, row 12, drawn at 124,
        // 164. Code 0 makes an empty string, so the first cell stays blank.
        outtextxy(16 + (c % 16) * 12, 20 + (c / 16) * 12, text);
    }
    label(8, 220, "Size 2: \xC9\xCD\xCD\xBB \xB0\xB1\xB2\xDB", YELLOW);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    setcolor(LIGHTCYAN);
    outtextxy(8, 236, "AaBbGg \x82\x8A\x9B\xE1\xE3 \xC9\xCD\xBB");
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 3);
    setcolor(LIGHTGREEN);
    outtextxy(8, 262, "Size 3 Qg");

    // Vertical text of each kind, reading bottom to top.
    label(240, 4, "Vertical", YELLOW);
    const int fonts[] = {DEFAULT_FONT, TRIPLEX_FONT, SANS_SERIF_FONT, SCRIPT_FONT, BOLD_FONT};
    int x = 240;
    for (int f : fonts) {
        settextstyle(f, VERT_DIR, f == DEFAULT_FONT ? 2 : f == BOLD_FONT ? 2 : 3);
        setcolor(LIGHTMAGENTA);
        outtextxy(x, 16, "Upward 1");
        // Turned text takes up its height along x, so that is the step to the next column: 16 + 12
        // after the default font at size 2.
        x += textheight("U") + 12;
    }

    // The nine justifications around one anchor each (the red dot).
    label(420, 4, "Justification (h, v)", YELLOW);
    for (int h = 0; h < 3; ++h)
        for (int v = 0; v < 3; ++v) {
            const int ax = 450 + h * 70, ay = 40 + v * 40;
            settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
            // Vertical settings count up from BOTTOM_TEXT, 0, so 2 - v puts top-justified text in
            // the first row.
            settextjustify(h, 2 - v);
            setcolor(WHITE);
            outtextxy(ax, ay, "Hgj");
            // Drawn after the text so that no stroke covers the anchor.
            putpixel(ax, ay, LIGHTRED);
        }
    settextjustify(LEFT_TEXT, TOP_TEXT);
}

// Each stroked font in rows at the given sizes.
void drawStrokedRows(int firstFont, int lastFont, const std::vector<int>& sizes, const char* sample) {
    int y = 4;
    for (int f = firstFont; f <= lastFont; ++f) {
        label(4, y, std::to_string(f) + " " + kFontNames[f], YELLOW);
        int x = 130, rowHeight = 10;
        for (int size : sizes) {
            settextstyle(f, HORIZ_DIR, size);
            setcolor(WHITE);
            outtextxy(x, y, sample);
            x += textwidth(sample) + 16;
            // The extra third leaves room for descenders, which the text height omits. Heights of
            // 18 and 20 give a row of 20 + 6 = 26, so the next starts 32 lower.
            if (textheight(sample) + textheight("g") / 3 > rowHeight) rowHeight = textheight(sample) + textheight("g") / 3;
        }
        y += rowHeight + 6;
    }
}

// A failed ASSERT returns from this helper only: the path is not recorded and the calling test
// carries on with its next sheet.
void writeSheet(const std::string& folder, const std::string& name, std::vector<std::string>& written) {
    std::string error;
    const std::string path = folder + "/" + name;
    ASSERT_TRUE(ega::writePagePng(ega::activePage(), path, &error)) << error;
    written.push_back(path);
}

TEST_F(TextSheet, EveryFontAtSeveralSizes) {
    const testing_support::TempFolder temp;
    const std::string folder = temp.path();
    // With an empty folder the paths would start at the file system root.
    ASSERT_FALSE(folder.empty());
    std::vector<std::string> written;

    drawDefaultFontPage();
    writeSheet(folder, "sheet-fonts.png", written);

    cleardevice();
    drawStrokedRows(1, 10, {1, 2}, "Quorva RIP 0123 gjy");
    writeSheet(folder, "sheet-fonts-small.png", written);

    cleardevice();
    drawStrokedRows(1, 5, {3, 4}, "AaBbGgQq!");
    writeSheet(folder, "sheet-fonts-1-5.png", written);

    cleardevice();
    drawStrokedRows(6, 10, {3, 4}, "AaBbGgQq!");
    writeSheet(folder, "sheet-fonts-6-10.png", written);

    cleardevice();
    int y = 0;
    for (int size : {5, 7, 10}) {
        settextstyle(size == 5 ? TRIPLEX_FONT : size == 7 ? GOTHIC_FONT : SMALL_FONT, HORIZ_DIR, size);
        setcolor(size == 5 ? LIGHTCYAN : size == 7 ? LIGHTGREEN : LIGHTRED);
        outtextxy(4, y, size == 10 ? "Small x10" : "Large Qg");
        y += textheight("Q") + 16;
    }
    writeSheet(folder, "sheet-fonts-large.png", written);

    for (const std::string& path : written) {
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size(path, ec), 1000u) << path;
    }
    // Unset or empty means no copies. The target folder must already exist, as this copy_file
    // overload throws on failure.
    if (const char* copyTo = std::getenv("QUORVA_SHEET_COPY"); copyTo && *copyTo)
        for (const std::string& path : written)
            std::filesystem::copy_file(path, std::filesystem::path(copyTo) / std::filesystem::path(path).filename(),
                                       std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
