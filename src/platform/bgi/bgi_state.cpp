// Set-up, error reporting, pages, viewport, colours and the palette.
#include <cstring>

#include "platform/bgi/bgi_state.h"

namespace bgi {

// The driver is built in; its token only has to be a distinct address.
const int EGAVGA_driver_far = EGA;

namespace detail {

// The one State lives in a function-local static built on the first call, so its member defaults
// already hold before initgraph runs. Callers get a reference: whatever one drawing call stores,
// the next one sees.
State& state() {
    static State instance;
    return instance;
}

// Keeps just the latest code: a second error before graphresult is called replaces the first.
void setError(int code) { state().result = code; }

// The origin is the viewport's corner whether clipping is on or off; only the limits differ. With
// a viewport of 100, 50, 200, 150 and clip 0, relative (0, 0) still lands on (100, 50), but
// drawing may reach the whole screen. Limits are inclusive.
ClipBox clipBox() {
    const State& s = state();
    ClipBox box{{0, 0, s.maxX, s.maxY}, s.viewport.left, s.viewport.top};
    if (s.viewport.clip) {
        box.x0 = s.viewport.left;
        box.y0 = s.viewport.top;
        box.x1 = s.viewport.right;
        box.y1 = s.viewport.bottom;
    }
    return box;
}

// The sums are made in 64 bits so that a huge coordinate cannot wrap round into the box.
// writeAbsolute checks nothing itself, so the clip test has to come before it; after the test both
// values fit an int again.
void plotPixel(int x, int y, int colour) {
    const ClipBox box = clipBox();
    const int64_t ax = int64_t{x} + box.originX, ay = int64_t{y} + box.originY;
    if (ax < box.x0 || ax > box.x1 || ay < box.y0 || ay > box.y1) return;
    writeAbsolute(ega::pagePixels(ega::activePage()), static_cast<int>(ax), static_cast<int>(ay), colour,
                  COPY_PUT);
    ega::noteChange();
}

}  // namespace detail

using detail::setError;
using detail::state;

namespace {



// Returns 0 for a pair that cannot be shown, which initgraph takes as its sign to refuse. VGA with
// VGAHI is such a pair.
int screenLinesFor(int driver, int mode) {
    if (driver == EGA) return mode == EGAHI ? 350 : mode == EGALO ? 200 : 0;
    if (driver == VGA) return mode == VGAMED ? 350 : mode == VGALO ? 200 : 0;
    return 0;
}

// Indexed by the negated error code, so the order is fixed: code -11 picks entry 11, "Graphics
// error". The 16 entries cover 0 down to -15.
const char* const kErrorTexts[] = {
    "No error",
    "(BGI) graphics not installed (use initgraph)",
    "Graphics hardware not detected",
    "Device driver file not found",
    "Invalid device driver file",
    "Not enough memory to load driver",
    "Out of memory in scan fill",
    "Out of memory in flood fill",
    "Font file not found",
    "Not enough memory to load font",
    "Invalid graphics mode for selected driver",
    "Graphics error",
    "Graphics I/O error",
    "Invalid font file",
    "Invalid font number",
    "Invalid device number",
};

}  // namespace

// The driver is recognised by its address alone; nothing is read through the pointer.
int registerfarbgidriver(const void* driver) {
    if (driver != &EGAVGA_driver_far) {
        setError(grInvalidDriver);
        return grInvalidDriver;
    }
    return EGA;
}

void detectgraph(int* graphdriver, int* graphmode) {
    if (graphdriver) *graphdriver = VGA;
    if (graphmode) *graphmode = VGAHI;
}

// The driver and mode are checked before any state changes, so a refused call leaves the earlier
// mode, pages and settings in place. It reports the failure both through graphresult and in
// *graphdriver. A null graphdriver counts as DETECT, which also overrides the mode passed in.
void initgraph(int* graphdriver, int* graphmode, const char* /*pathtodriver*/) {
    int driver = graphdriver ? *graphdriver : DETECT;
    int mode = graphmode ? *graphmode : EGAHI;
    // Autodetection would pick VGA 640 x 480, which this adapter cannot show; the
    // program only ever wants 640 x 350, so DETECT settles on that.
    if (driver == DETECT) {
        driver = EGA;
        mode = EGAHI;
    }
    int lines = screenLinesFor(driver, mode);
    if (lines == 0) {
        // Any other driver would need its own .BGI file, which is not built in.
        int error = (driver == EGA || driver == VGA) ? grInvalidMode : grFileNotFound;
        setError(error);
        if (graphdriver) *graphdriver = error;
        return;
    }
    if (graphdriver) *graphdriver = driver;
    if (graphmode) *graphmode = mode;
    detail::State& s = state();
    s.driver = driver;
    s.mode = mode;
    // Has to be set before graphdefaults, which sizes the full-screen viewport from it: 350 lines
    // give 349.
    s.maxY = lines - 1;
    s.graphicsOn = true;
    ega::setActivePage(0);
    ega::setVisualPage(0);
    ega::clearMemory();
    graphdefaults();
    // Comes last, so an error left over from before does not outlive a successful start.
    s.result = grOk;
}

void closegraph() { state().graphicsOn = false; }

void restorecrtmode() { state().graphicsOn = false; }

void graphdefaults() {
    detail::State& s = state();
    s.viewport = viewporttype{0, 0, s.maxX, s.maxY, 1};
    s.cpX = s.cpY = 0;
    s.colour = 15;
    s.backgroundColour = 0;
    s.writeMode = COPY_PUT;
    s.lineStyle = SOLID_LINE;
    s.userLinePattern = 0xFFFF;
    s.linePattern = 0xFFFF;
    s.thickness = NORM_WIDTH;
    s.fillPattern = SOLID_FILL;
    s.fillColour = 15;
    std::memset(s.userFill, 0xFF, sizeof s.userFill);
    ega::resetPalette();
    detail::resetTextSettings();
}

// Reading clears the code, so a second call in a row gives grOk. Callers that need it twice must
// keep it.
int graphresult() {
    int result = state().result;
    state().result = grOk;
    return result;
}

const char* grapherrormsg(int errorcode) {
    if (errorcode <= 0 && errorcode >= -15) return kErrorTexts[-errorcode];
    if (errorcode == grInvalidVersion) return "Invalid version number";
    return "Unknown graphics error";
}

bool graphicsActive() { return state().graphicsOn; }

// Clears the whole active page whatever the viewport, then puts the current position at the
// viewport's corner, since it is kept viewport-relative.
void cleardevice() {
    ega::clearArea(ega::activePage(), {0, 0, ega::kWidth - 1, ega::kHeight - 1});
    state().cpX = state().cpY = 0;
}

void setactivepage(int page) {
    if (page < 0 || page >= ega::kPageCount) {
        setError(grError);
        return;
    }
    ega::setActivePage(page);
}

void setvisualpage(int page) {
    if (page < 0 || page >= ega::kPageCount) {
        setError(grError);
        return;
    }
    ega::setVisualPage(page);
}

int getactivepage() { return ega::activePage(); }

int getvisualpage() { return ega::visualPage(); }

// Takes absolute, inclusive screen coordinates, so left equal to right is a valid one-pixel width.
// A refused call keeps the old viewport and current position.
void setviewport(int left, int top, int right, int bottom, int clip) {
    detail::State& s = state();
    if (left < 0 || top < 0 || right > s.maxX || bottom > s.maxY || left > right || top > bottom) {
        setError(grError);
        return;
    }
    s.viewport = viewporttype{left, top, right, bottom, clip ? 1 : 0};
    s.cpX = s.cpY = 0;
}

void getviewsettings(viewporttype* viewport) {
    if (viewport) *viewport = state().viewport;
}

// Clears the viewport's rectangle even when its clip flag is 0.
void clearviewport() {
    detail::State& s = state();
    const viewporttype& v = s.viewport;
    ega::clearArea(ega::activePage(), {v.left, v.top, v.right, v.bottom});
    s.cpX = s.cpY = 0;
}

int getmaxx() { return state().maxX; }

int getmaxy() { return state().maxY; }

void getaspectratio(int* xasp, int* yasp) {
    if (xasp) *xasp = 7750;
    if (yasp) *yasp = 10000;
}

// The adapter has four bit planes: a colour number keeps its low four bits.
void setcolor(int color) { state().colour = color & 15; }

int getcolor() { return state().colour; }

int getmaxcolor() { return 15; }

// The background is always pixel value 0; setbkcolor loads palette register 0 with
// the *default* colour of entry `color`, so setbkcolor(BLACK) always brings black back
// even after register 0 was changed.
void setbkcolor(int color) {
    if (color < 0 || color > 15) {
        setError(grError);
        return;
    }
    state().backgroundColour = color;
    ega::setPaletteRegister(0, ega::defaultPalette()[color]);
}

// Gives the last number setbkcolor accepted; a setpalette call on register 0 does not alter it.
int getbkcolor() { return state().backgroundColour; }

void setpalette(int colornum, int color) {
    if (colornum < 0 || colornum > 15 || color < 0 || color > 63) {
        setError(grError);
        return;
    }
    ega::setPaletteRegister(colornum, static_cast<uint8_t>(color));
}

void setallpalette(const palettetype* palette) {
    if (!palette) return;
    for (int i = 0; i < 16 && i < palette->size; ++i) {
        int value = palette->colors[i];
        // -1 leaves the register as it is. It must be tested before the range check, which would
        // count it as an error.
        if (value == -1) continue;
        if (value < 0 || value > 63) {
            setError(grError);
            // One bad entry sets the error, but the entries after it are still loaded.
            continue;
        }
        ega::setPaletteRegister(i, static_cast<uint8_t>(value));
    }
}

void getpalette(palettetype* palette) {
    if (!palette) return;
    palette->size = 16;
    for (int i = 0; i < 16; ++i) palette->colors[i] = static_cast<signed char>(ega::paletteRegister(i));
}

void getdefaultpalette(palettetype* palette) {
    if (!palette) return;
    palette->size = 16;
    for (int i = 0; i < 16; ++i)
        palette->colors[i] = static_cast<signed char>(ega::defaultPalette()[i]);
}

// Always overwrites: the write mode set by setwritemode does not apply here.
void putpixel(int x, int y, int color) { detail::plotPixel(x, y, color & 15); }

// Viewport-relative like putpixel, but the clip flag has no effect: with the viewport's corner at
// (100, 50), getpixel(-10, 0) reads absolute (90, 50). The 0 returned off the screen is also the
// background's pixel value.
unsigned getpixel(int x, int y) {
    const detail::ClipBox box = detail::clipBox();
    const int64_t ax = int64_t{x} + box.originX, ay = int64_t{y} + box.originY;
    // Reads are limited to the screen only, like the hardware read of a pixel.
    if (ax < 0 || ay < 0 || ax > state().maxX || ay > state().maxY) return 0;
    return ega::constPagePixels(ega::activePage())[ay * ega::kWidth + ax];
}

// The position is stored unchecked and may lie outside the viewport; clipping happens when
// something is drawn from it.
void moveto(int x, int y) {
    state().cpX = x;
    state().cpY = y;
}

void moverel(int dx, int dy) {
    state().cpX += dx;
    state().cpY += dy;
}

int getx() { return state().cpX; }

int gety() { return state().cpY; }

}  // namespace bgi
