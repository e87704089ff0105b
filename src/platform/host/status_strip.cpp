/*
 * Draws the status strip into a buffer of one byte per pixel and also gives its content as text.
 * refresh() asks the provider for the content and calls draw() only when it differs from the last;
 * pixels(), content() and text() return what the last redraw left. They share the one Strip that
 * strip() holds.
 */
#include "platform/host/status_strip.h"

#include <cstdio>
#include <cstring>

#include "font_data.h"

namespace display::strip {

namespace {

constexpr int kMargin = 4;
constexpr int kGap = 10;
constexpr int kSwatchWidth = 16;
constexpr int kCharWidth = 8;

struct Strip {
    Provider provider = nullptr;
    Content content;
    std::array<uint8_t, kWidth * kHeight> pixels{};
    bool drawn = false;
};

Strip& strip() {
    static Strip s;
    return s;
}

void put(uint8_t* pixels, int x, int y, uint8_t value) {
    // Drops what falls outside the strip, so callers need no clipping of their own.
    if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) pixels[y * kWidth + x] = value;
}

// Characters that would cross `limit` are left out.
void drawText(uint8_t* pixels, int x, int y, const std::string& text, int limit = kWidth) {
    for (unsigned char c : text) {
        // Whole characters only: from x = 100 with a limit of 110 one character fits, ending at
        // 108, and the next would end at 116.
        if (x + kCharWidth > limit) return;
        const uint8_t* rows = fontdata::kDefaultFont[c];
        for (int r = 0; r < 8; ++r)
            for (int b = 0; b < 8; ++b)
                if (rows[r] & (0x80 >> b)) put(pixels, x + b, y + r, kText);
        x += kCharWidth;
    }
}

void drawSwatch(uint8_t* pixels, int x, int y, const Piece& piece) {
    // Runs one pixel past the 16 x 8 inside on all sides, for the outline.
    for (int r = -1; r <= 8; ++r)
        for (int c = -1; c <= kSwatchWidth; ++c) {
            const bool edge = r < 0 || r > 7 || c < 0 || c >= kSwatchWidth;
            // The 8 x 8 pattern repeats across the swatch: a row of 0xF0 sets columns 0-3 and
            // 8-11. Unset pixels get colour 0.
            const bool set = !piece.patterned || (piece.pattern[size_t(r & 7)] & (0x80 >> (c & 7)));
            put(pixels, x + c, y + r, edge ? kEdge : set ? uint8_t(piece.swatch & 15) : uint8_t(0));
        }
}

// A negative swatch means none. Four characters and a swatch take 32 + 4 + 16 = 52 pixels; the
// outline is not counted.
int pieceWidth(const Piece& piece) {
    int width = static_cast<int>(piece.text.size()) * kCharWidth;
    if (piece.swatch >= 0) width += (piece.text.empty() ? 0 : 4) + kSwatchWidth;
    return width;
}

void drawPiece(uint8_t* pixels, int x, int y, const Piece& piece, int limit) {
    drawText(pixels, x, y, piece.text, limit);
    const int swatchX = x + pieceWidth(piece) - kSwatchWidth;
    if (piece.swatch >= 0 && swatchX + kSwatchWidth <= limit) drawSwatch(pixels, swatchX, y, piece);
}

}  // namespace

void draw(const Content& content, uint8_t* pixels) {
    std::memset(pixels, kBackground, size_t(kWidth) * kHeight);
    for (int x = 0; x < kWidth; ++x) put(pixels, x, 0, kEdge);
    for (int row = 0; row < kRows; ++row) {
        const int y = 3 + row * kRowHeight;
        // Right-aligned pieces first, from the right end inwards; the others
        // from the left, cut where they would run into them.
        int right = kWidth - kMargin;
        // The first right-aligned piece ends up rightmost. One of 52 pixels starts at kWidth - 56
        // and leaves `right` at kWidth - 66, the limit for the left pieces.
        for (const Piece& piece : content.rows[size_t(row)]) {
            if (!piece.alignRight) continue;
            right -= pieceWidth(piece);
            drawPiece(pixels, right, y, piece, kWidth);
            right -= kGap;
        }
        int left = kMargin;
        for (const Piece& piece : content.rows[size_t(row)]) {
            if (piece.alignRight) continue;
            drawPiece(pixels, left, y, piece, right);
            left += pieceWidth(piece) + kGap;
        }
    }
}

void setProvider(Provider provider) {
    strip().provider = provider;
    // Makes the next refresh() redraw even if the new provider's content equals the old.
    strip().drawn = false;
}

bool refresh() {
    Strip& s = strip();
    if (!s.provider) return false;
    Content now;
    s.provider(now);
    if (s.drawn && now == s.content) return false;
    s.content = std::move(now);
    draw(s.content, s.pixels.data());
    s.drawn = true;
    return true;
}

const Content& content() { return strip().content; }

const uint8_t* pixels() { return strip().pixels.data(); }

// Built from the content, not the pixels, so text cut off on the strip appears here in full. The
// text "Ink" with plain swatch 4 gives "Ink [4]".
std::string text() {
    std::string out;
    for (const auto& row : strip().content.rows) {
        std::string line;
        for (const Piece& piece : row) {
            if (!line.empty()) line += "  ";
            line += piece.text;
            if (piece.swatch < 0) continue;
            char swatch[40];
            if (piece.patterned)
                std::snprintf(swatch, sizeof swatch, "[%d/%02X%02X%02X%02X%02X%02X%02X%02X]", piece.swatch,
                              piece.pattern[0], piece.pattern[1], piece.pattern[2], piece.pattern[3],
                              piece.pattern[4], piece.pattern[5], piece.pattern[6], piece.pattern[7]);
            else
                std::snprintf(swatch, sizeof swatch, "[%d]", piece.swatch);
            line += (piece.text.empty() ? "" : " ") + std::string(swatch);
        }
        out += line + "\n";
    }
    return out;
}

}  // namespace display::strip
