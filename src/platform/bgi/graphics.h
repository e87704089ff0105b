// The Borland Graphics Interface, as the program calls it, drawn on the simulated
// EGA adapter (ega_adapter.h). Names, arguments and constants are the BGI's.
#pragma once

#include <cstdint>
#include <cstddef>
#include <vector>

namespace bgi {

// Drivers and modes.
enum { DETECT = 0, CGA = 1, MCGA = 2, EGA = 3, EGA64 = 4, EGAMONO = 5, IBM8514 = 6,
       HERCMONO = 7, ATT400 = 8, VGA = 9, PC3270 = 10 };
enum { EGALO = 0, EGAHI = 1 };
enum { VGALO = 0, VGAMED = 1, VGAHI = 2 };

// graphresult codes.
enum {
    grOk = 0, grNoInitGraph = -1, grNotDetected = -2, grFileNotFound = -3,
    grInvalidDriver = -4, grNoLoadMem = -5, grNoScanMem = -6, grNoFloodMem = -7,
    grFontNotFound = -8, grNoFontMem = -9, grInvalidMode = -10, grError = -11,
    grIOerror = -12, grInvalidFont = -13, grInvalidFontNum = -14,
    grInvalidDeviceNum = -15, grInvalidVersion = -18
};

enum { BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY, DARKGRAY, LIGHTBLUE,
       LIGHTGREEN, LIGHTCYAN, LIGHTRED, LIGHTMAGENTA, YELLOW, WHITE };

enum { SOLID_LINE = 0, DOTTED_LINE = 1, CENTER_LINE = 2, DASHED_LINE = 3, USERBIT_LINE = 4 };
enum { NORM_WIDTH = 1, THICK_WIDTH = 3 };

enum { EMPTY_FILL, SOLID_FILL, LINE_FILL, LTSLASH_FILL, SLASH_FILL, BKSLASH_FILL,
       LTBKSLASH_FILL, HATCH_FILL, XHATCH_FILL, INTERLEAVE_FILL, WIDE_DOT_FILL,
       CLOSE_DOT_FILL, USER_FILL };

enum { COPY_PUT = 0, XOR_PUT = 1, OR_PUT = 2, AND_PUT = 3, NOT_PUT = 4 };

enum { DEFAULT_FONT = 0, TRIPLEX_FONT = 1, SMALL_FONT = 2, SANS_SERIF_FONT = 3,
       GOTHIC_FONT = 4, SCRIPT_FONT = 5, SIMPLEX_FONT = 6, TRIPLEX_SCR_FONT = 7,
       COMPLEX_FONT = 8, EUROPEAN_FONT = 9, BOLD_FONT = 10 };
enum { HORIZ_DIR = 0, VERT_DIR = 1 };
enum { USER_CHAR_SIZE = 0 };
enum { LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2 };
enum { BOTTOM_TEXT = 0, TOP_TEXT = 2 };

constexpr int MAXCOLORS = 15;

struct palettetype {
    unsigned char size;
    signed char colors[MAXCOLORS + 1];
};

struct linesettingstype {
    int linestyle;
    unsigned upattern;
    int thickness;
};

struct fillsettingstype {
    int pattern;
    int color;
};

struct viewporttype {
    int left, top, right, bottom;
    int clip;
};

struct textsettingstype {
    int font;
    int direction;
    int charsize;
    int horiz;
    int vert;
};

struct arccoordstype {
    int x, y;
    int xstart, ystart, xend, yend;
};

// Set-up. The driver and the fonts are built into the program: registration
// takes the built-in tokens below and returns the driver / font number.
extern const int EGAVGA_driver_far;
extern const int triplex_font_far, small_font_far, sansserif_font_far, gothic_font_far,
    script_font_far, simplex_font_far, tscr_font_far, lcom_font_far, euro_font_far,
    bold_font_far;
int registerfarbgidriver(const void* driver);
int registerfarbgifont(const void* font);
void detectgraph(int* graphdriver, int* graphmode);
void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver);
void closegraph();
void restorecrtmode();
void graphdefaults();
int graphresult();
const char* grapherrormsg(int errorcode);
// True between initgraph and closegraph / restorecrtmode (the display shows the
// graphics pages only then).
bool graphicsActive();

// Screen, pages, viewport.
void cleardevice();
void setactivepage(int page);
void setvisualpage(int page);
int getactivepage();
int getvisualpage();
void setviewport(int left, int top, int right, int bottom, int clip);
void getviewsettings(viewporttype* viewport);
void clearviewport();
int getmaxx();
int getmaxy();
void getaspectratio(int* xasp, int* yasp);

// Colours and palette.
void setcolor(int color);
int getcolor();
int getmaxcolor();
void setbkcolor(int color);
int getbkcolor();
void setpalette(int colornum, int color);
void setallpalette(const palettetype* palette);
void getpalette(palettetype* palette);
void getdefaultpalette(palettetype* palette);

// Line and fill settings.
void setwritemode(int mode);
// COPY_PUT or XOR_PUT as setwritemode left it (the original library has no getter).
int getwritemode();
void setlinestyle(int linestyle, unsigned upattern, int thickness);
void getlinesettings(linesettingstype* lineinfo);
void setfillstyle(int pattern, int color);
void setfillpattern(const char* upattern, int color);
void getfillsettings(fillsettingstype* fillinfo);
void getfillpattern(char* pattern);
// The 8 rows of the fill pattern in force, built-in or user (bit 7 = leftmost pixel).
void getfillrows(unsigned char* rows);

// Drawing.
void putpixel(int x, int y, int color);
unsigned getpixel(int x, int y);
void moveto(int x, int y);
void moverel(int dx, int dy);
int getx();
int gety();
void lineto(int x, int y);
void linerel(int dx, int dy);
void line(int x1, int y1, int x2, int y2);
void rectangle(int left, int top, int right, int bottom);
void bar(int left, int top, int right, int bottom);
void bar3d(int left, int top, int right, int bottom, int depth, int topflag);
void drawpoly(int numpoints, const int* polypoints);
void fillpoly(int numpoints, const int* polypoints);
void circle(int x, int y, int radius);
void arc(int x, int y, int stangle, int endangle, int radius);
void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius);
void fillellipse(int x, int y, int xradius, int yradius);
void pieslice(int x, int y, int stangle, int endangle, int radius);
void sector(int x, int y, int stangle, int endangle, int xradius, int yradius);
void getarccoords(arccoordstype* arccoords);
void floodfill(int x, int y, int border);

// Images (16-colour BGI layout: two header words, four plane rows per line, a trailing word).
unsigned imagesize(int left, int top, int right, int bottom);
void getimage(int left, int top, int right, int bottom, void* bitmap);
// putimage reads at most `bufferSize` bytes of `bitmap`; the 4-argument form trusts the header.
void putimage(int left, int top, const void* bitmap, int op);
void putimage(int left, int top, const void* bitmap, int op, unsigned long bufferSize);
// What getimage of the rectangle and putimage of that image at (toLeft, toTop)
// with COPY_PUT do, without the image: off-screen pixels read as 0, only the
// screen is written, and an image of 64 KB or more is refused as getimage does.
void moveimage(int left, int top, int right, int bottom, int toLeft, int toTop);
// An image's colour numbers, row by row, without drawing it; false when `size`
// bytes do not hold all the lines its header claims.
struct ImageColours {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};
bool imageColours(const uint8_t* bytes, size_t size, ImageColours* out);

// Text.
void settextstyle(int font, int direction, int charsize);
void setusercharsize(int multx, int divx, int multy, int divy);
void gettextsettings(textsettingstype* texttypeinfo);
void settextjustify(int horiz, int vert);
void outtext(const char* textstring);
void outtextxy(int x, int y, const char* textstring);
int textwidth(const char* textstring);
int textheight(const char* textstring);

}  // namespace bgi
