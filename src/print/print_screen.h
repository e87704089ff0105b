// Print Screen (Ctrl-O): the screen sent to an Epson dot-matrix printer as
// quadruple-density bit images, a quarter turn, one band of eight screen columns
// per printed line and four dot columns (one per colour bit) per screen row.
#pragma once

#include <cstdint>
#include <string>

namespace print {

// Bands run from the one whose rightmost column is 639 down to column 7.
constexpr int kFirstBand = 639;
constexpr int kBandWidth = 8;

// ESC "3" 20 (line spacing of 20 units) and twelve line feeds.
std::string pageStart();

// The line buffer of the band whose rightmost column is x: the bit-image prefix
// (ESC "Z", 1720 dot columns, 320 of them a blank margin), then four bytes per
// screen row, one per colour bit. The top needle (bit 7) is column x, bit 0 is
// column x - 7. `pixels` holds the 640 x 350 colour numbers, row by row.
std::string lineBuffer(const uint8_t* pixels, int x);

// The printed line of a band: a pass with colour bits 1 and 4, a carriage
// return, a pass with colour bits 2 and 8 on the same line, CR LF. Within a
// pass no two dots are adjacent, as quadruple density requires.
std::string bandLine(const uint8_t* pixels, int x);

// Prints the visible screen to the PRINTER setting of QUORVA.DAT while a bar
// marks the band being printed; any key cancels between two bands. A printer
// that takes no byte for `stallLimitMs` stops the print with a message box.
void printScreen();
void printScreen(int stallLimitMs);

}  // namespace print
