// The status strip the window shows below the 640 x 350 screen: rows of text
// pieces and colour swatches that the application describes and the strip draws.
// It is never part of a page, so screenshots and renders stay the period screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace display::strip {

constexpr int kRows = 3;
constexpr int kRowHeight = 11;
// Lines of the strip in screen pixels (shown square, whatever the picture's aspect).
constexpr int kHeight = kRows * kRowHeight + 2;
constexpr int kWidth = 640;

// Pixel values beyond the 16 colour numbers: the strip's own colours, which no
// palette change of a scene alters.
constexpr uint8_t kBackground = 16;
constexpr uint8_t kText = 17;
constexpr uint8_t kEdge = 18;

struct Piece {
    std::string text;
    int swatch = -1;  // a colour number: a box after the text in that colour
    bool patterned = false;  // the box shows `pattern` in the colour over black
    std::array<uint8_t, 8> pattern{};
    bool alignRight = false;  // placed at the right end of its row

    bool operator==(const Piece&) const = default;
};

struct Content {
    std::array<std::vector<Piece>, kRows> rows;
    bool operator==(const Content&) const = default;
};

// Fills in the content as the program's state is now.
using Provider = void (*)(Content& content);
void setProvider(Provider provider);

// Asks the provider; true when the content changed, and then the pixels are new.
bool refresh();
const Content& content();
// The rows as lines of text, the pieces of a row separated by two blanks and a
// swatch written as [colour] (or [colour/pattern rows in hex]).
std::string text();
// kWidth x kHeight pixel values: colour numbers 0..15 and the strip's own colours.
const uint8_t* pixels();

// Draws the content into kWidth x kHeight pixel values.
void draw(const Content& content, uint8_t* pixels);

}  // namespace display::strip
