/*
 * Draws a button in layers: the face first, then the effects chosen by the style's flag bits, then
 * the label. drawButton sets up the fill and line style and a box that all layers share; an icon
 * face may resize that box, so the face has to come before everything placed around it. The text
 * supplies both the icon name and the label, while colours and sizes come from the current button
 * style. Label placement also depends on the BGI text font in force at the time of the call.
 */
#include "render/button.h"

#include <cctype>
#include <cstdio>

#include "platform/bgi/graphics.h"
#include "platform/bgi/rect.h"
#include "platform/bgi/saved_settings.h"
#include "render/drawing_state.h"
#include "render/icons.h"
#include "render/render_state.h"
#include "toolkit/painter.h"

namespace render {

namespace {

// The row is the font number and the column is the size less one.
constexpr int kFontGaps[11][10] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {6, 6, 8, 10, 13, 16, 20, 25, 30, 40},
    {2, 2, 2, 3, 4, 5, 6, 7, 9, 12},
    {7, 7, 9, 11, 14, 18, 22, 28, 33, 74},
    {7, 7, 9, 11, 14, 18, 22, 28, 33, 44},
    {10, 10, 12, 16, 21, 26, 32, 40, 48, 63},
    {7, 7, 9, 12, 16, 21, 26, 33, 40, 54},
    {5, 5, 7, 9, 12, 15, 19, 24, 29, 39},
    {8, 8, 10, 13, 17, 22, 27, 34, 41, 54},
    {7, 7, 9, 12, 16, 20, 25, 31, 38, 51},
    {9, 11, 12, 17, 25, 31, 37, 47, 57, 77},
};

void lineIn(int colour, int x0, int y0, int x1, int y1) {
    bgi::setcolor(colour);
    bgi::line(x0, y0, x1, y1);
}

uint16_t littleEndianWord(const std::vector<uint8_t>& bytes, std::size_t at) {
    // Gives 0 when the two bytes are not both there, which shrinks that side of the icon's box to
    // its corner.
    if (bytes.size() < at + 2) return 0;
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// The icon face: the image at the box's corner, and the box fitted to the icon.
// A missing icon leaves the box and draws the not-found message instead.
void drawIconFace(bgi::Rect& box, const std::string& text) {
    // The name ends at the first '<', or at a NUL if one comes sooner.
    const std::string name = text.substr(0, text.find('<'));
    const auto path = findButtonIconFile(name.substr(0, name.find('\0')));
    const std::vector<uint8_t> image = path ? readIconFile(*path) : std::vector<uint8_t>();
    if (image.empty()) {
        drawIconNotFound(box.x0, box.y0, text);
        return;
    }
    bgi::putimage(box.x0, box.y0, image.data(), bgi::COPY_PUT, image.size());
    // A BGI image begins with its width and height, each less one: a word of 39 means 40 columns
    // and puts x1 at x0 + 39. The box is the caller's, so the effects and the label follow the
    // icon's size and not the record's.
    box.x1 = box.x0 + littleEndianWord(image, 0);
    box.y1 = box.y0 + littleEndianWord(image, 2);
}

void drawChisel(const bgi::Rect& box, const ButtonStyle& style) {
    toolkit::drawPanelGroove(box.x0, box.y0, box.x1, box.y1, style.dark, style.bright);
}

void drawRecess(const bgi::Rect& b, const ButtonStyle& style) {
    // The margin starts at 3 and grows by the bevel, so a bevel of 5 makes it 8.
    const int m = 3 + ((style.flags & kBevel) ? style.bevelSize : 0);
    toolkit::drawPanelFrame(b.x0, b.y0, b.x1, b.y1, m, style.dark, style.bright);
}

void fillQuad(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3) {
    const int points[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    bgi::fillpoly(4, points);
}

// Four trapezoids run from the box's edge to b pixels outside it. For a box from (10,10) to
// (50,30) and b = 5 the top one has the corners (5,5), (55,5), (50,10), (10,10). The diagonal
// lines come last, because they cover the joints between the bright and dark sides.
void drawBevel(const bgi::Rect& c, const ButtonStyle& style) {
    const int b = style.bevelSize;
    // fillpoly outlines in the drawing colour and fills with the fill style, so both must be set
    // for each shade.
    bgi::setcolor(style.bright);
    bgi::setfillstyle(bgi::SOLID_FILL, style.bright);
    fillQuad(c.x0 - b, c.y0 - b, c.x1 + b, c.y0 - b, c.x1, c.y0, c.x0, c.y0);
    fillQuad(c.x0 - b, c.y0 - b, c.x0, c.y0, c.x0, c.y1, c.x0 - b, c.y1 + b);
    bgi::setcolor(style.dark);
    bgi::setfillstyle(bgi::SOLID_FILL, style.dark);
    fillQuad(c.x0, c.y1, c.x1, c.y1, c.x1 + b, c.y1 + b, c.x0 - b, c.y1 + b);
    fillQuad(c.x1, c.y0, c.x1 + b, c.y0 - b, c.x1 + b, c.y1 + b, c.x1, c.y1);
    lineIn(style.cornerColour, c.x0, c.y0, c.x0 - b, c.y0 - b);
    lineIn(style.cornerColour, c.x1, c.y1, c.x1 + b, c.y1 + b);
    lineIn(style.cornerColour, c.x0, c.y1, c.x0 - b, c.y1 + b);
    lineIn(style.cornerColour, c.x1, c.y0, c.x1 + b, c.y0 - b);
}

void drawMouseArea(const bgi::Rect& c, const ButtonStyle& style) {
    const int b = style.bevelSize;
    bgi::setcolor(bgi::RED);
    bgi::setlinestyle(bgi::CENTER_LINE, 0, bgi::NORM_WIDTH);
    bgi::rectangle(c.x0 - b, c.y0 - b, c.x1 + b, c.y1 + b);
    // Back to solid, as the sunken edge and the label's underline are drawn after this and would
    // otherwise be dashed.
    bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
}

// Dark above and left, bright below and right: the bevel's shading reversed, and on the box's own
// edge instead of outside it.
void drawSunken(const bgi::Rect& c, const ButtonStyle& style) {
    lineIn(style.dark, c.x0, c.y0, c.x1, c.y0);
    lineIn(style.dark, c.x0, c.y0, c.x0, c.y1);
    lineIn(style.bright, c.x0, c.y1, c.x1, c.y1);
    lineIn(style.bright, c.x1, c.y1, c.x1, c.y0);
}

// The label: the text between the first "<>" and the next one (or the end).
std::string labelOf(const std::string& text) {
    // "A<>Go<>x" gives "Go". Without a second "<>" the rest of the text is the label, and without
    // a first one there is no label.
    const std::size_t first = text.find("<>");
    if (first == std::string::npos) return {};
    const std::size_t start = first + 2;
    const std::size_t end = text.find("<>", start);
    std::string label = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    return label.substr(0, label.find('\0'));
}

bool isHotKey(char c, int16_t hotKey) {
    // Case is ignored and only the low byte of hotKey counts. The test on c keeps a hot key of 0
    // from matching a NUL.
    return std::toupper(static_cast<unsigned char>(c)) == std::toupper(hotKey & 0xFF) && c != 0;
}

struct LabelPosition {
    int x, y;
    bool drawn;
};

// Orientations above 4 have no place for a label: none is drawn.
LabelPosition labelPosition(const bgi::Rect& c, const ButtonStyle& style, const std::string& label) {
    // With x0 = 10 and x1 = 50 the centre is 30, so a label 16 pixels wide begins at 22.
    const int cx = c.x0 + (c.x1 - c.x0) / 2;
    const int cy = c.y0 + (c.y1 - c.y0) / 2;
    const int tw = bgi::textwidth(label.c_str());
    const int th = bgi::textheight(label.c_str());
    bgi::textsettingstype text;
    bgi::gettextsettings(&text);
    // Taken off y in every placement, because text is placed by the top of its cell and the
    // capitals begin lower.
    const int a = fontGap(text.font, text.charsize);
    // The bevel lies outside the box, so labels above, below or beside the box move out by its
    // size; the centred one ignores it.
    const int bevel = (style.flags & kBevel) ? style.bevelSize : 0;
    switch (style.orientation) {
        case 0: return {cx - tw / 2, c.y0 - th - a - bevel, true};
        case 1: return {c.x0 - tw - 6 - bevel, cy - th / 2 + 1 - a, true};
        case 2: return {cx - tw / 2, cy - th / 2 + 1 - a, true};
        case 3: return {c.x1 + 6 + bevel, cy - th / 2 + 1 - a, true};
        case 4: return {cx - tw / 2, c.y1 + 4 - a + bevel, true};
        default: return {0, 0, false};
    }
}

void drawLabel(const bgi::Rect& c, const ButtonStyle& style, const std::string& text, int16_t hotKey) {
    const std::string label = labelOf(text);
    const LabelPosition at = labelPosition(c, style, label);
    if (!at.drawn) return;
    // The shadow goes first so that the label itself covers it where the two overlap.
    if (style.flags & kDropShadow) {
        bgi::setcolor(style.background);
        bgi::outtextxy(at.x + 1, at.y + 1, label.c_str());
    }
    bgi::setcolor(style.foreground);
    // Both bits are needed for the letter-by-letter output. outtext writes at the position moveto
    // set and moves it along after each glyph.
    if ((style.flags2 & kHighlight) && (style.flags & kMouseArea)) {
        bgi::moveto(at.x, at.y);
        bool highlighted = false;
        for (char ch : label) {
            const char glyph[2] = {ch, 0};
            // Once a letter has matched, later ones keep the foreground colour: hot key S in "Sys"
            // colours the first S alone.
            const bool key = !highlighted && isHotKey(ch, hotKey);
            highlighted = highlighted || key;
            bgi::setcolor(key ? style.keyColour : style.foreground);
            bgi::outtext(glyph);
        }
    } else {
        bgi::outtextxy(at.x, at.y, label.c_str());
    }
    if (style.flags & kUnderline) {
        const int w = bgi::textwidth("H"), hh = bgi::textheight("H");
        for (std::size_t i = 0; i < label.size(); ++i) {
            if (!isHotKey(label[i], hotKey)) continue;
            // Each letter counts as wide as "H": at 8 pixels, a key at index 2 is underlined from
            // at.x + 16 to at.x + 24.
            const int x = at.x + static_cast<int>(i) * w;
            lineIn(style.keyColour, x, at.y + hh + 1, x + w, at.y + hh + 1);
            break;
        }
    }
}

}  // namespace

int fontGap(int font, int size) {
    // The bounds match the table, and sizes begin at 1; without this test the index below could
    // leave it.
    if (font < 0 || font > 10 || size < 1 || size > 10) return 0;
    return kFontGaps[font][size - 1];
}

void drawButton(float left, float top, float right, float bottom, int16_t hotKey, int16_t /*flags*/,
                const std::string& text) {
    // The settings the button changes, put back when it is done.
    const bgi::SavedSettings saved(bgi::SavedSettings::kColour | bgi::SavedSettings::kLine |
                                   bgi::SavedSettings::kFill);
    const ButtonStyle& style = currentButtonStyle;
    bgi::setfillstyle(bgi::SOLID_FILL, style.surface);
    bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);

    // Fractions are dropped and the box is drawn one pixel inside the corners: 100, 50, 150, 80
    // gives 101..149 across and 51..79 down.
    bgi::Rect box{static_cast<int>(left) + 1, static_cast<int>(top) + 1, static_cast<int>(right) - 1,
            static_cast<int>(bottom) - 1};
    // Text that begins with '<' has no icon name and gets the plain bar, as does empty text.
    const bool iconFace = !text.empty() && text[0] != '<';
    if (iconFace)
        drawIconFace(box, text);
    else
        bgi::bar(box.x0, box.y0, box.x1, box.y1);

    if (style.flags & kChisel) drawChisel(box, style);
    if (style.flags & kRecess) drawRecess(box, style);
    if (style.flags & kBevel) drawBevel(box, style);
    // The marker shows the author where the mouse field lies; callers never see it.
    if ((style.flags & kMouseArea) && renderState().authoringMarks) drawMouseArea(box, style);
    if (style.flags & kSunken) drawSunken(box, style);
    if (!text.empty()) drawLabel(box, style, text, hotKey);
}

}  // namespace render
