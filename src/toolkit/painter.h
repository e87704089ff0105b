// Draws the pieces every dialog is built from: text in character cells, sunken
// input fields, a one-line editor and grey 3-D panels. Each operation leaves the
// BGI settings as it found them unless it says otherwise.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/graphics_screen.h"
#include "toolkit/image_buffer.h"

namespace toolkit {

// Pieces of the 3-D panel that the button faces share: the engraved line inset by
// the panel's height, and the two-pixel frame at distance m outside the box with its
// black inner rectangle. Drawn in the current line settings; the colour is left set.
void drawPanelGroove(int x0, int y0, int x1, int y1, int light, int shade);
void drawPanelFrame(int x0, int y0, int x1, int y1, int m, int light, int shade);

// What a grey panel has besides its face: a bevel round it, an engraved groove
// inside, a thin raised or sunken edge, a frame outside; raised lights it from the
// top left, otherwise it looks sunken.
struct PanelStyle {
    bool bevel = false;
    bool groove = false;
    bool edge = false;
    bool frame = false;
    bool raised = false;
};

class Painter {
public:
    explicit Painter(GraphicsScreen* screen);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    bool live() const { return live_ != 0; }
    GraphicsScreen* screen() const { return screen_; }

    // Thin BGI calls.
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void rectangle(int x0, int y0, int x1, int y1);
    void bar(int x0, int y0, int x1, int y1);
    void getImage(int x0, int y0, int x1, int y1, void* image);
    void getImage(int x0, int y0, int x1, int y1, ImageBuffer& image);
    void putImageCopy(int x, int y, const void* image);
    void putImageCopy(int x, int y, const ImageBuffer& image);
    void putImageXor(int x, int y, const void* image);
    void putImageXor(int x, int y, const ImageBuffer& image);
    void putImageAnd(int x, int y, const void* image);
    void putImageAnd(int x, int y, const ImageBuffer& image);
    unsigned imageSize(int x0, int y0, int x1, int y1);

    // A buffer sized for the rectangle's image; empty when it would need 64 KB
    // or more, or when memory ran out.
    ImageBuffer newImage(int x0, int y0, int x1, int y1);
    void freeImage(ImageBuffer& image);

    // Dialog text: default font, horizontal, size 1, top-left at the cell.
    void textAt(int row, int col, int colour, const std::string& text);
    // The same with its top-left corner at a pixel.
    void textAtPixel(int x, int y, int colour, const std::string& text);
    // The field frame. Leaves the fill solid light grey and the colour white.
    void sunkenBox(int x0, int y0, int x1, int y1);
    void drawField(int row, int col, int colour, int width, const std::string& text);
    // The same field highlighted, its face white (a list's line the keys move to).
    void drawHighlightedField(int row, int col, int colour, int width, const std::string& text);
    // Returns the rectangle a click must hit to select the field, then draws it.
    void drawFieldBox(int row, int col, int colour, int width, const std::string& text,
                      int& left, int& top, int& right, int& bottom, bool highlighted = false);
    // Edits text in place until Enter (keeps the edits, true) or Esc (puts back
    // the text held on entry, false).
    bool editLine(int row, int col, int colour, int width, bool withBox, std::string& text);

    // A grey 3-D panel.
    void panel(int x0, int y0, int x1, int y1, const PanelStyle& style);
    // A panel over character cells of 8 x 8 pixels.
    void cellPanel(int row0, int col0, int row1, int col1, const PanelStyle& style);
    void cellPanelBox(int row0, int col0, int row1, int col1, const PanelStyle& style, int& x0,
                      int& y0, int& x1, int& y1);

    // Pixel position of a character cell (rows and columns from 1).
    int cellX(int col) const;
    int cellY(int row) const;

private:
    int16_t live_ = 1;
    GraphicsScreen* screen_;
};

}  // namespace toolkit
