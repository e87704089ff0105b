// Minimal text calls so the library links until the text module lands; that module
// replaces this file.
#include "platform/ega_adapter.h"
#include "platform/graphics.h"

namespace bgi {

// Each of these objects holds its own font number, which registerfarbgifont reads back through the
// pointer.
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

// Passing the address of gothic_font_far gives GOTHIC_FONT; null gives grError. Other pointers
// must also point to an int.
int registerfarbgifont(const void* font) { return font ? *static_cast<const int*>(font) : grError; }
void settextstyle(int, int, int) {}
void setusercharsize(int, int, int, int) {}
// Reports the same fixed settings whatever settextstyle or settextjustify was given.
void gettextsettings(textsettingstype* info) {
    if (info) *info = textsettingstype{DEFAULT_FONT, HORIZ_DIR, 1, LEFT_TEXT, TOP_TEXT};
}
void settextjustify(int, int) {}
void outtext(const char*) {}
void outtextxy(int, int, const char*) {}
// Both measures are 0 for any text, so a layout computed from them gets no extent.
int textwidth(const char*) { return 0; }
int textheight(const char*) { return 0; }

namespace detail {
void resetTextSettings() {}
}  // namespace detail

}  // namespace bgi
