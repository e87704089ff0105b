#include "print/print_screen.h"

#include "platform/dos/dos_files.h"
#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"
#include "platform/host/keyboard.h"
#include "platform/dos/settings.h"
#include "render/drawing_state.h"
#include "toolkit/message_box.h"
#include "toolkit/screen_objects.h"

namespace print {

namespace {

constexpr char kEsc = 0x1B;
constexpr char kLineFeed = 0x0A;
constexpr char kFormFeed = 0x0C;
constexpr char kCarriageReturn = 0x0D;

constexpr size_t kPrefixLength = 324;
constexpr size_t kBytesPerRow = 4;
constexpr char kMarkerText[] = "Printing    -    Press any key to cancel";

// Quadruple-density bit image of 0x06B8 = 1720 dot columns; the first 320 are
// blank, a left margin.
std::string bitImagePrefix() {
    std::string prefix = {kEsc, 'Z', static_cast<char>(0xB8), 0x06};
    prefix.resize(kPrefixLength, 0);
    return prefix;
}

// One pass: the prefix, then for every row the two colour bits given, each
// behind or before a zero byte so that it lands on its own dot column.
std::string pass(const std::string& line, size_t first, size_t second, bool dataFirst) {
    std::string bytes = line.substr(0, kPrefixLength);
    for (size_t row = kPrefixLength; row < line.size(); row += kBytesPerRow) {
        for (size_t k : {first, second}) {
            if (!dataFirst) bytes += '\0';
            bytes += line[row + k];
            if (dataFirst) bytes += '\0';
        }
    }
    return bytes;
}

const uint8_t* visiblePixels() { return ega::constPagePixels(ega::visualPage()); }

// Solid light grey fill, black lines and text in the default font, from the top left.
void selectMarkerStyle() {
    toolkit::screen().setFillPattern(toolkit::screen().solidPattern(), bgi::LIGHTGRAY);
    toolkit::screen().setColour(bgi::BLACK);
    bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
}

void markBand(int x) {
    toolkit::painter().bar(x - 7, 0, x + 10, 349);
    toolkit::painter().rectangle(x - 5, 2, x + 8, 347);
    bgi::outtextxy(x + 6, 5, kMarkerText);
}

// The bands, each read before its marker is drawn so the print never shows it.
// False when the printer failed.
bool printBands(dos::PrinterPort& printer) {
    for (int x = kFirstBand; x >= kBandWidth - 1; x -= kBandWidth) {
        if (bios::kbhit()) {
            bool sent = printer.write(std::string{kEsc, '2'});
            bios::bioskey(0);
            return sent;
        }
        std::string line = bandLine(visiblePixels(), x);
        toolkit::screen().restoreScreen();
        markBand(x);
        if (!printer.write(line)) return false;
    }
    return true;
}

}  // namespace

std::string pageStart() {
    std::string bytes = {kEsc, '3', 20};
    bytes.append(12, kLineFeed);
    return bytes;
}

std::string lineBuffer(const uint8_t* pixels, int x) {
    std::string line = bitImagePrefix();
    for (int y = 0; y < ega::kHeight; ++y) {
        uint8_t bits[kBytesPerRow] = {};
        for (int j = 0; j < kBandWidth; ++j) {
            const uint8_t colour = pixels[y * ega::kWidth + x - j];
            for (size_t k = 0; k < kBytesPerRow; ++k)
                if (colour & (1 << k)) bits[k] |= static_cast<uint8_t>(1 << (7 - j));
        }
        line.append(reinterpret_cast<const char*>(bits), kBytesPerRow);
    }
    return line;
}

std::string bandLine(const uint8_t* pixels, int x) {
    const std::string line = lineBuffer(pixels, x);
    return pass(line, 0, 2, true) + kCarriageReturn + pass(line, 1, 3, false) + kCarriageReturn +
           kLineFeed;
}

void printScreen() { printScreen(dos::kPrinterStallLimitMs); }

void printScreen(int stallLimitMs) {
    dos::PrinterPort printer(stallLimitMs);
    if (!printer.open(settings::printerSetting(), nullptr)) {
        toolkit::messageBox("Printer could not be opened!");
        return;
    }
    render::saveGraphicsState();
    selectMarkerStyle();
    toolkit::screen().saveScreen();
    bool printed = printer.write(pageStart()) && printBands(printer) && printer.write(std::string{kFormFeed});
    printed = printer.close() && printed;
    toolkit::screen().restoreScreen();
    render::restoreGraphicsState();
    if (!printed) toolkit::messageBox("Printer is not responding!");
}

}  // namespace print
