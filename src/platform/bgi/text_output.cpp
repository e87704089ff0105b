// Measuring and drawing text: the 8 x 8 default font and the ten stroked fonts.
//
// Text is laid out in a box textwidth long and textheight high. Horizontal text
// reads left to right; vertical text is the same box turned 90 degrees
// counter-clockwise, reading bottom to top. Justification places the box on
// screen: h on x and v on y in screen axes, for both directions.
#include <cstring>

#include "font_data.h"
#include "platform/bgi/bgi_state.h"
#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/stroke_faces.h"
#include "platform/bgi/text_settings.h"

namespace bgi {

namespace {

using detail::TextSettings;

long strokeUnits(int font, const unsigned char* text, size_t length) {
    long units = 0;
    for (size_t i = 0; i < length; ++i) units += detail::strokeAdvanceUnits(font, text[i]);
    return units;
}

int widthOf(const TextSettings& s, const unsigned char* text, size_t length) {
    if (s.font == DEFAULT_FONT) return int(8 * detail::bitmapScale(s) * long(length));
    return detail::strokeScaleX(s).apply(strokeUnits(s.font, text, length));
}

int heightOf(const TextSettings& s) {
    if (s.font == DEFAULT_FONT) return 8 * detail::bitmapScale(s);
    const fonts::StrokeFace& face = fonts::strokeFace(s.font);
    return detail::strokeScaleY(s).apply(face.top - face.descender);
}

// The text box on screen (viewport-relative, after turning vertical text) for an
// anchor at (x, y). A right- or bottom-justified box ends just before the anchor,
// so text placed left at x - w and right at x lands on the same pixels.
Rect placeBox(const TextSettings& s, int x, int y, int textWidth, int textHeight) {
    const bool vertical = s.direction == VERT_DIR;
    const int width = vertical ? textHeight : textWidth, height = vertical ? textWidth : textHeight;
    int left = x, top = y;
    // Left-justified vertical 8 x 8 text stands to the left of its x.
    if (vertical && s.font == DEFAULT_FONT && s.horiz == LEFT_TEXT) left -= width;
    if (s.horiz == CENTER_TEXT) left -= width / 2;
    if (s.horiz == RIGHT_TEXT) left -= width;
    if (s.vert == CENTER_TEXT) top -= height / 2;
    if (s.vert == BOTTOM_TEXT) top -= height;
    return {left, top, left + width - 1, top + height - 1};
}

// The 8 x 8 font: each set bit is an n x n block in the current colour; the
// background stays. A character whose cell does not lie wholly inside the clip
// area is skipped, as the library does.
void drawBitmapText(const TextSettings& s, const Rect& box, const unsigned char* text, size_t length,
                    int colour) {
    const int n = detail::bitmapScale(s), cell = 8 * n;
    const detail::ClipBox clip = detail::clipBox();
    uint8_t* page = ega::pagePixels(ega::activePage());
    const uint8_t value = uint8_t(colour & 15);
    bool drew = false;
    for (size_t i = 0; i < length; ++i) {
        // Absolute top-left of the character cell.
        int cellX = clip.originX + box.x0, cellY = clip.originY + box.y0;
        if (s.direction == HORIZ_DIR)
            cellX += int(i) * cell;
        else
            cellY += box.height() - (int(i) + 1) * cell;
        if (cellX < clip.x0 || cellY < clip.y0 || cellX + cell - 1 > clip.x1 ||
            cellY + cell - 1 > clip.y1)
            continue;
        const uint8_t* rows = fontdata::kDefaultFont[text[i]];
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c) {
                if (!(rows[r] & (0x80 >> c))) continue;
                // Turned counter-clockwise, glyph row r becomes column r and glyph
                // column c counts upwards from the cell's bottom.
                const int px = s.direction == HORIZ_DIR ? c : r;
                const int py = s.direction == HORIZ_DIR ? r : 7 - c;
                uint8_t* p = page + (cellY + py * n) * ega::kWidth + cellX + px * n;
                for (int by = 0; by < n; ++by, p += ega::kWidth) std::memset(p, value, size_t(n));
                drew = true;
            }
        }
    }
    if (drew) ega::noteChange();
}

// Scales a glyph coordinate (1/kSubunits font units) to pixels, truncating toward
// zero like the library's integer arithmetic; this keeps the gap above the
// capitals at textheight minus the truncated capital height.
int scaledPixels(int subunits, const detail::Ratio& r) {
    return int(long(subunits) * r.num / (long(r.den) * fonts::kSubunits));
}

// The stroked fonts: one-pixel strokes clipped pixel by pixel. Glyph point (gx, gy)
// lies gx right of the character's origin and gy above the baseline; the baseline
// runs along the box's bottom edge (its outer side), so capitals stand below the
// box top by textheight minus the capital height.
void drawStrokeText(const TextSettings& s, const Rect& box, const unsigned char* text, size_t length,
                    int colour) {
    const fonts::StrokeFace& face = fonts::strokeFace(s.font);
    const detail::Ratio sx = detail::strokeScaleX(s), sy = detail::strokeScaleY(s);
    // Each advance is scaled and truncated on its own, as the library does; only
    // textwidth scales the summed widths once.
    int along = 0;  // character origin along the text, in pixels
    for (size_t i = 0; i < length; along += sx.apply(detail::strokeAdvanceUnits(s.font, text[i])), ++i) {
        if (!face.has(text[i])) continue;
        const fonts::StrokeGlyph& g = face.glyphs[text[i]];
        auto toScreen = [&](const fonts::StrokePoint& p, int& x, int& y) {
            const int gx = along + scaledPixels(p.x, sx), gy = scaledPixels(p.y, sy);
            if (s.direction == HORIZ_DIR) {
                x = box.x0 + gx;
                y = box.y0 + box.height() - gy;
            } else {
                x = box.x0 + box.width() - gy;
                y = box.y0 + box.height() - 1 - gx;
            }
        };
        int lastX = 0, lastY = 0;
        for (int k = 0; k < g.pointCount; ++k) {
            const fonts::StrokePoint& p = face.points[g.firstPoint + k];
            int x, y;
            toScreen(p, x, y);
            if (p.penDown) detail::drawSolidLine(lastX, lastY, x, y, colour);
            lastX = x;
            lastY = y;
        }
    }
}

void drawText(int x, int y, const char* textstring) {
    if (!textstring) return;
    const TextSettings& s = detail::textSettings();
    const auto* text = reinterpret_cast<const unsigned char*>(textstring);
    const size_t length = std::strlen(textstring);
    if (length == 0) return;
    const Rect box = placeBox(s, x, y, widthOf(s, text, length), heightOf(s));
    // Text is always drawn in the current colour, whatever the write mode.
    if (s.font == DEFAULT_FONT)
        drawBitmapText(s, box, text, length, getcolor());
    else
        drawStrokeText(s, box, text, length, getcolor());
}

}  // namespace

int textwidth(const char* textstring) {
    if (!textstring) return 0;
    return widthOf(detail::textSettings(), reinterpret_cast<const unsigned char*>(textstring),
                   std::strlen(textstring));
}

int textheight(const char* textstring) {
    (void)textstring;  // every character of a font shares one height
    return heightOf(detail::textSettings());
}

void outtextxy(int x, int y, const char* textstring) { drawText(x, y, textstring); }

void outtext(const char* textstring) {
    const int x = getx(), y = gety();
    drawText(x, y, textstring);
    const TextSettings& s = detail::textSettings();
    if (s.direction == HORIZ_DIR && s.horiz == LEFT_TEXT) moveto(x + textwidth(textstring), y);
}

}  // namespace bgi
