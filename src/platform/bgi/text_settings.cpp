// Text style, justification and character size; font registration.
#include "platform/bgi/text_settings.h"

#include "platform/bgi/bgi_state.h"
#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/stroke_faces.h"

namespace bgi {

// The stroked fonts are built into the program (or read from the user's font
// files at start-up, see font_files.h); each token stands for one of them
// and registering it yields the font number.
const int triplex_font_far = TRIPLEX_FONT;
const int small_font_far = SMALL_FONT;
const int sansserif_font_far = SANS_SERIF_FONT;
const int gothic_font_far = GOTHIC_FONT;
const int script_font_far = SCRIPT_FONT;
const int simplex_font_far = SIMPLEX_FONT;
const int tscr_font_far = TRIPLEX_SCR_FONT;
const int lcom_font_far = COMPLEX_FONT;
const int euro_font_far = EUROPEAN_FONT;
const int bold_font_far = BOLD_FONT;

namespace detail {

TextSettings& textSettings() {
    static TextSettings settings;
    return settings;
}

void resetTextSettings() { textSettings() = TextSettings{}; }

int bitmapScale(const TextSettings& s) { return s.charSize == USER_CHAR_SIZE ? 1 : s.charSize; }

namespace {
// The library's factors for sizes 1 to 10; size 4 draws the font at its design size.
constexpr Ratio kSizeFactors[10] = {{3, 5}, {2, 3}, {3, 4}, {1, 1}, {4, 3},
                                    {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1}};
}  // namespace

Ratio strokeScaleX(const TextSettings& s) {
    return s.charSize == USER_CHAR_SIZE ? Ratio{s.multX, s.divX} : kSizeFactors[s.charSize - 1];
}

Ratio strokeScaleY(const TextSettings& s) {
    return s.charSize == USER_CHAR_SIZE ? Ratio{s.multY, s.divY} : kSizeFactors[s.charSize - 1];
}

int strokeAdvanceUnits(int font, unsigned char c) {
    const fonts::StrokeFace& face = fonts::strokeFace(font);
    return face.glyphs[face.has(c) ? c : ' '].width;
}

}  // namespace detail

int registerfarbgifont(const void* font) {
    static const int* const kTokens[] = {&triplex_font_far, &small_font_far, &sansserif_font_far,
                                         &gothic_font_far,  &script_font_far, &simplex_font_far,
                                         &tscr_font_far,    &lcom_font_far,  &euro_font_far,
                                         &bold_font_far};
    for (const int* token : kTokens)
        if (font == token) return *token;
    // Anything but one of our tokens is not a font we can read.
    detail::setError(grInvalidFont);
    return grInvalidFont;
}

void settextstyle(int font, int direction, int charsize) {
    if (font < DEFAULT_FONT || font > BOLD_FONT || (direction != HORIZ_DIR && direction != VERT_DIR) ||
        charsize < 0) {
        detail::setError(grError);
        return;
    }
    detail::TextSettings& s = detail::textSettings();
    s.font = font;
    s.direction = direction;
    s.charSize = charsize > 10 ? 10 : charsize;  // the library clamps large sizes
}

void setusercharsize(int multx, int divx, int multy, int divy) {
    // A zero or negative factor would divide by zero or mirror the text.
    if (multx <= 0 || divx <= 0 || multy <= 0 || divy <= 0) {
        detail::setError(grError);
        return;
    }
    detail::TextSettings& s = detail::textSettings();
    s.multX = multx;
    s.divX = divx;
    s.multY = multy;
    s.divY = divy;
}

void gettextsettings(textsettingstype* texttypeinfo) {
    if (!texttypeinfo) return;
    const detail::TextSettings& s = detail::textSettings();
    *texttypeinfo = textsettingstype{s.font, s.direction, s.charSize, s.horiz, s.vert};
}

void settextjustify(int horiz, int vert) {
    if (horiz < LEFT_TEXT || horiz > RIGHT_TEXT || vert < BOTTOM_TEXT || vert > TOP_TEXT) {
        detail::setError(grError);
        return;
    }
    detail::textSettings().horiz = horiz;
    detail::textSettings().vert = vert;
}

}  // namespace bgi
