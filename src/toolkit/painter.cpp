/*
 * Draws the toolkit's text, entry fields, panels and saved images through the BGI. Text and fields
 * are placed by character cells, which cellX() and cellY() turn into pixels, while cell panels use
 * a fixed 8-pixel grid of their own. Panels are built in layers: a grey face, then the groove,
 * frame, bevel and edge the style asks for. Swapping the light and shade colours makes the same
 * drawing look raised or sunken. editLine() holds the keyboard loop and redraws its field from a
 * saved image after each editing key.
 */
#include "toolkit/painter.h"

#include "toolkit/dialog_settings.h"

#include <algorithm>

#include "platform/bgi/graphics.h"
#include "platform/bgi/saved_settings.h"
#include "platform/host/key_codes.h"
#include "platform/host/keyboard.h"
#include "toolkit/dialog_settings.h"

namespace toolkit {

namespace {

constexpr int kLightGrey = bgi::LIGHTGRAY;
constexpr int kDarkGrey = bgi::DARKGRAY;
constexpr int kWhite = bgi::WHITE;
constexpr int kBlack = bgi::BLACK;

// The BGI reports an image of 64 KB or more with this size.
constexpr unsigned kImageTooBig = 0xFFFF;

// Panel and cell-panel geometry.
constexpr int kBevelDepth = 5;
constexpr int kFrameDistance = 3;
// The bevel takes 5 pixels outside the panel, so 8 leaves the same 3 pixels beyond it that a plain
// panel has.
constexpr int kFrameDistanceOutsideBevel = 8;
constexpr int kPanelCellSize = 8;
constexpr int kPanelCellInset = 12;

// Colour and text settings a helper puts back when it is done.
constexpr uint8_t kTextAndColour = bgi::SavedSettings::kText | bgi::SavedSettings::kColour;

void selectDialogFont() {
    bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
}

void solidFill(int colour) { bgi::setfillstyle(bgi::SOLID_FILL, colour); }

// fillpoly() also outlines the shape in the current drawing colour, so callers set that colour as
// well as the fill.
void fillQuad(int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy) {
    const int points[] = {ax, ay, bx, by, cx, cy, dx, dy};
    bgi::fillpoly(4, points);
}

struct GrooveInset {
    int maxHeight;  // inclusive upper bound of the panel height for this row
    int dx, dy;
};

// Deeper grooves for taller panels.
constexpr GrooveInset kGrooveInsets[] = {
    {11, 1, 1}, {24, 3, 2}, {39, 4, 3}, {74, 6, 5}, {149, 7, 5},
    {199, 8, 6}, {249, 10, 7}, {299, 11, 8},
};
// Its maxHeight is not read: this row is the fallback when no table row matches.
constexpr GrooveInset kWidestGroove = {0, 13, 9};

// The first row that fits wins, so the table must stay in rising order. Height 30 passes 11 and 24
// and stops at 39, giving insets 4 and 3; 300 or more, or a negative height, gives 13 and 9.
GrooveInset grooveInsetFor(int height) {
    if (height >= 0) {
        for (const GrooveInset& row : kGrooveInsets) {
            if (height <= row.maxHeight) return row;
        }
    }
    return kWidestGroove;
}

// An engraved (or embossed) rectangle outline: light on the top-left outer
// line and the bottom-right inner line, shade on the other two.
void engravedOutline(int p, int q, int u, int v, int light, int shade) {
    // The line ends are staggered so that, in a box of ordinary size, no pixel is drawn in both
    // colours and the corners stay clean whichever colour comes first.
    bgi::setcolor(light);
    bgi::line(p, q, u, q);
    bgi::line(p, q, p, v);
    bgi::line(p + 2, v - 1, u - 1, v - 1);
    bgi::line(u - 1, v - 1, u - 1, q + 2);
    bgi::setcolor(shade);
    bgi::line(p + 1, q + 1, u, q + 1);
    bgi::line(p + 1, q + 1, p + 1, v);
    bgi::line(p + 1, v, u, v);
    bgi::line(u, v, u, q + 1);
}

}  // namespace

void drawPanelGroove(int x0, int y0, int x1, int y1, int light, int shade) {
    const DialogLines lines;
    // Only the height picks the inset; a wide, low panel still gets a shallow groove.
    const GrooveInset inset = grooveInsetFor(y1 - y0);
    engravedOutline(x0 + inset.dx, y0 + inset.dy, x1 - inset.dx, y1 - inset.dy, light, shade);
}

// The frame lies outside the panel, with m the distance to its outermost line. Two lines of light
// or shade come first, then a black one at m - 2: with m = 8 that is 6 pixels out, just clear of
// the 5-pixel bevel.
void drawPanelFrame(int x0, int y0, int x1, int y1, int m, int light, int shade) {
    const DialogLines lines;
    bgi::setcolor(light);
    bgi::line(x0 - m, y0 - m, x1 + m, y0 - m);
    bgi::line(x0 - m, y0 - m + 1, x1 + m - 1, y0 - m + 1);
    bgi::line(x0 - m, y0 - m, x0 - m, y1 + m);
    bgi::line(x0 - m + 1, y0 - m, x0 - m + 1, y1 + m - 1);
    bgi::setcolor(shade);
    bgi::line(x1 + m, y0 - m + 1, x1 + m, y1 + m);
    bgi::line(x1 + m - 1, y0 - m + 2, x1 + m - 1, y1 + m);
    bgi::line(x0 - m + 1, y1 + m, x1 + m, y1 + m);
    bgi::line(x0 - m + 2, y1 + m - 1, x1 + m, y1 + m - 1);
    bgi::setcolor(kBlack);
    bgi::rectangle(x0 - m + 2, y0 - m + 2, x1 + m - 2, y1 + m - 2);
}

namespace {

void drawBevel(int x0, int y0, int x1, int y1, int light, int shade) {
    const int d = kBevelDepth;
    bgi::setcolor(shade);
    solidFill(shade);
    fillQuad(x0 - d, y0 - d, x1 + d, y0 - d, x1, y0, x0, y0);  // top
    fillQuad(x0 - d, y0 - d, x0, y0, x0, y1, x0 - d, y1 + d);  // left
    // Sets the colour of the corner line and also of the outlines fillQuad() draws for the next
    // two sides.
    bgi::setcolor(light);
    // Top and left have the same shade, so a line in the other colour is needed to show the corner
    // between them; the grey line at the end does this for bottom and right.
    bgi::line(x0, y0, x0 - d, y0 - d);
    solidFill(light);
    fillQuad(x0, y1, x1, y1, x1 + d, y1 + d, x0 - d, y1 + d);  // bottom
    fillQuad(x1, y0, x1 + d, y0 - d, x1 + d, y1 + d, x1, y1);  // right
    bgi::setcolor(kLightGrey);
    bgi::line(x1, y1, x1 + d, y1 + d);
}

void drawEdge(int x0, int y0, int x1, int y1, int light, int shade) {
    bgi::setcolor(light);
    bgi::line(x0, y0, x1, y0);
    bgi::line(x0, y0, x0, y1);
    // Drawn second, so shade takes the two corners both colours reach, bottom left and top right.
    bgi::setcolor(shade);
    bgi::line(x0, y1, x1, y1);
    bgi::line(x1, y1, x1, y0);
}

bool isTypedCharacter(int key) {
    // The low byte of a BIOS key code is the character. Arrow and function keys have 0 there and
    // so are refused.
    const int ch = key & 0xFF;
    return ch >= 0x20 && ch <= 0x7E;
}

// Applies one editing key (neither Enter nor Esc) to the text and cursor.
void applyEditKey(int key, int width, std::string& text, int& cursor) {
    const int len = static_cast<int>(text.size());
    switch (key) {
    case keys::kBackspace:
        // At the end of the text the last character goes; inside it, the one before the cursor. At
        // the start of a non-empty text nothing happens.
        if (cursor >= len) {
            if (len > 0) text.pop_back();
            cursor = static_cast<int>(text.size());
        } else if (cursor > 0) {
            text.erase(static_cast<size_t>(cursor - 1), 1);
            --cursor;
        }
        return;
    case keys::kDelete:
        if (cursor < len) text.erase(static_cast<size_t>(cursor), 1);
        return;
    case keys::kCtrlY:
        text.clear();
        cursor = 0;
        return;
    case keys::kCtrlH:
        // Cuts everything from the cursor on, which leaves the cursor at the new end.
        if (cursor < len) text.resize(static_cast<size_t>(cursor));
        return;
    case keys::kHome:
        cursor = 0;
        return;
    case keys::kEnd:
        cursor = len;
        return;
    case keys::kLeft:
        cursor = std::max(0, cursor - 1);
        return;
    case keys::kRight:
        cursor = std::min(len, cursor + 1);
        return;
    default:
        break;
    }
    if (!isTypedCharacter(key)) return;
    const char ch = static_cast<char>(key & 0xFF);
    // Overtype only; a refused character leaves the cursor where it was, so
    // it never stands beyond the end of the text.
    if (cursor < len) {
        text[static_cast<size_t>(cursor)] = ch;
        ++cursor;
    } else if (len < width) {
        // The width limits growth only: text that was already longer on entry is not cut and can
        // still be overtyped.
        text.push_back(ch);
        ++cursor;
    }
}

}  // namespace

Painter::Painter(GraphicsScreen* screen) : screen_(screen) {}

Painter::~Painter() { live_ = 0; }

// Cells count from 1, so column 1 is at pixel 0; with cells 8 pixels wide, column 31 starts at
// 240.
int Painter::cellX(int col) const { return (col - 1) * screen_->cellWidth(); }
int Painter::cellY(int row) const { return (row - 1) * screen_->cellHeight(); }

void Painter::moveTo(int x, int y) { bgi::moveto(x, y); }
void Painter::lineTo(int x, int y) { bgi::lineto(x, y); }
void Painter::rectangle(int x0, int y0, int x1, int y1) { bgi::rectangle(x0, y0, x1, y1); }
void Painter::bar(int x0, int y0, int x1, int y1) { bgi::bar(x0, y0, x1, y1); }

void Painter::getImage(int x0, int y0, int x1, int y1, void* image) {
    bgi::getimage(x0, y0, x1, y1, image);
}
void Painter::getImage(int x0, int y0, int x1, int y1, ImageBuffer& image) {
    // An empty buffer, as newImage() returns on failure, is skipped here and in the matching
    // putImage calls; the raw pointer versions make no such check.
    if (image) bgi::getimage(x0, y0, x1, y1, image.data());
}

void Painter::putImageCopy(int x, int y, const void* image) {
    bgi::putimage(x, y, image, bgi::COPY_PUT);
}
void Painter::putImageCopy(int x, int y, const ImageBuffer& image) {
    if (image) bgi::putimage(x, y, image.data(), bgi::COPY_PUT, image.size());
}
void Painter::putImageXor(int x, int y, const void* image) {
    bgi::putimage(x, y, image, bgi::XOR_PUT);
}
void Painter::putImageXor(int x, int y, const ImageBuffer& image) {
    if (image) bgi::putimage(x, y, image.data(), bgi::XOR_PUT, image.size());
}
void Painter::putImageAnd(int x, int y, const void* image) {
    bgi::putimage(x, y, image, bgi::AND_PUT);
}
void Painter::putImageAnd(int x, int y, const ImageBuffer& image) {
    if (image) bgi::putimage(x, y, image.data(), bgi::AND_PUT, image.size());
}

unsigned Painter::imageSize(int x0, int y0, int x1, int y1) {
    return bgi::imagesize(x0, y0, x1, y1);
}

ImageBuffer Painter::newImage(int x0, int y0, int x1, int y1) {
    const unsigned size = imageSize(x0, y0, x1, y1);
    // The size is a marker here, not a byte count, so it must not reach the allocation.
    if (size == kImageTooBig) return {};
    return ImageBuffer::allocate(size);
}

void Painter::freeImage(ImageBuffer& image) { image.release(); }

void Painter::textAtPixel(int x, int y, int colour, const std::string& text) {
    const bgi::SavedSettings saved(kTextAndColour);
    selectDialogFont();
    bgi::setcolor(colour);
    bgi::outtextxy(x, y, text.c_str());
}

void Painter::textAt(int row, int col, int colour, const std::string& text) {
    textAtPixel(cellX(col), cellY(row), colour, text);
}

void Painter::sunkenBox(int x0, int y0, int x1, int y1) {
    const DialogLines lines;
    // Widens the box so that text drawn at the caller's corner does not touch the edge; within 4
    // pixels of the screen's left or top there is no room, and that side stays put.
    if (x0 > 4) x0 -= 4;
    if (y0 > 4) y0 -= 4;
    const int r = x1 + 2;
    solidFill(kLightGrey);
    bgi::bar(x0, y0, r, y1);
    engravedOutline(x0, y0, r, y1, kDarkGrey, kWhite);
}

void Painter::drawField(int row, int col, int colour, int width, const std::string& text) {
    const int x = cellX(col);
    const int y = cellY(row);
    const int right = x + width * screen_->cellWidth();
    const int bottom = y + screen_->cellHeight() + 2;
    sunkenBox(x, y, right, bottom);
    textAtPixel(x, y, colour, text);
}

void Painter::drawHighlightedField(int row, int col, int colour, int width, const std::string& text) {
    // The field is drawn empty because the white face painted next would cover its text.
    drawField(row, col, colour, width, "");
    const int x = cellX(col);
    const int y = cellY(row);
    {
        // The engraved edge is two pixels thick. With x above 4 it fills x - 4 and x - 3, so the
        // white starts at x - 2; on the right it ends one pixel before the edge's inner line.
        const bgi::SavedSettings saved(bgi::SavedSettings::kFill);
        solidFill(kWhite);
        // The face inside the field's engraved edge.
        bgi::bar(x - 2, y - 2, x + width * screen_->cellWidth(), y + screen_->cellHeight());
    }
    textAtPixel(x, y, colour, text);
}

void Painter::drawFieldBox(int row, int col, int colour, int width, const std::string& text,
                           int& left, int& top, int& right, int& bottom, bool highlighted) {
    // The box handed back lies one pixel outside the widened field: its left is x - 5 where the
    // edge is at x - 4, and its right is 3 past the text width where the edge is 2 past.
    left = cellX(col) - 5;
    top = cellY(row) - 5;
    right = left + width * screen_->cellWidth() + 8;
    bottom = top + screen_->cellHeight() + 8;
    if (highlighted) drawHighlightedField(row, col, colour, width, text);
    else drawField(row, col, colour, width, text);
}

bool Painter::editLine(int row, int col, int colour, int width, bool withBox,
                       std::string& text) {
    const std::string entryText = text;
    const int x = cellX(col);
    const int y = cellY(row);
    const int right = x + width * screen_->cellWidth();
    const int bottom = y + screen_->cellHeight() + 2;

    const DialogSettings saved;  // the field box changes the fill too
    selectDialogFont();
    if (withBox) sunkenBox(x, y, right, bottom);
    bgi::setcolor(colour);
    // The clean field, put back before every redraw of the text.
    ImageBuffer underText = newImage(x, y, right + 8, bottom);
    getImage(x, y, right + 8, bottom, underText);

    bgi::outtextxy(x, y, text.c_str());
    int cursor = static_cast<int>(text.size());
    int key = 0;
    for (;;) {
        // At the end of a full field the cursor is shown on the last place but
        // stays past it, so further characters are refused instead of
        // overtyping the last one.
        const int shownCursor = (width > 0 && cursor >= width) ? width - 1 : cursor;
        const int len = static_cast<int>(text.size());
        // The average character width places the cursor, which is exact only because the dialog
        // font has a fixed width. Empty text is handled apart, as it would divide by zero.
        const int cx = len == 0 ? x : x + (bgi::textwidth(text.c_str()) / len) * shownCursor;
        if (cx < right) bgi::outtextxy(cx, y, "_");
        key = bios::bioskey(0);
        if (key == keys::kEnter || key == keys::kEscape) break;
        applyEditKey(key, width, text, cursor);
        // Wipes the old text and the cursor mark together; without it, overtyped characters would
        // pile up on each other.
        putImageCopy(x, y, underText);
        bgi::outtextxy(x, y, text.c_str());
    }
    // The last redraw leaves the text without a cursor mark; after Esc it shows the text as it was
    // on entry.
    putImageCopy(x, y, underText);
    freeImage(underText);
    if (key == keys::kEscape) text = entryText;
    bgi::outtextxy(x, y, text.c_str());
    return key == keys::kEnter;
}

void Painter::panel(int x0, int y0, int x1, int y1, const PanelStyle& style) {
    const int light = style.raised ? kWhite : kDarkGrey;
    const int shade = style.raised ? kDarkGrey : kWhite;
    const DialogSettings saved;

    solidFill(kLightGrey);
    // drawBevel() and drawEdge() set no line style themselves and count on one-pixel solid lines.
    bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
    bgi::bar(x0, y0, x1, y1);
    if (style.groove) drawPanelGroove(x0, y0, x1, y1, light, shade);
    if (style.frame) {
        const int m = style.bevel ? kFrameDistanceOutsideBevel : kFrameDistance;
        drawPanelFrame(x0, y0, x1, y1, m, light, shade);
    }
    if (style.bevel) drawBevel(x0, y0, x1, y1, light, shade);
    if (style.edge) drawEdge(x0, y0, x1, y1, light, shade);
}

void Painter::cellPanel(int row0, int col0, int row1, int col1, const PanelStyle& style) {
    int x0, y0, x1, y1;
    cellPanelBox(row0, col0, row1, col1, style, x0, y0, x1, y1);
}

void Painter::cellPanelBox(int row0, int col0, int row1, int col1, const PanelStyle& style,
                           int& x0, int& y0, int& x1, int& y1) {
    // The name prompt's cells, rows 9 to 14 and columns 15 to 65, become x 108 to 520 and y 60 to
    // 112. The inset applies to the top left corner only.
    x0 = col0 * kPanelCellSize - kPanelCellInset;
    y0 = row0 * kPanelCellSize - kPanelCellInset;
    x1 = col1 * kPanelCellSize;
    y1 = row1 * kPanelCellSize;
    // The bevel would leave the screen at the top or left edge.
    PanelStyle drawn = style;
    // Column 2 gives x0 = 4, too little for 5 pixels of bevel, while column 3 gives 12. Only the
    // local copy of the style changes, and panel() then draws any frame at the nearer distance.
    if (x0 < kBevelDepth || y0 < kBevelDepth) drawn.bevel = false;
    panel(x0, y0, x1, y1, drawn);
}

}  // namespace toolkit
