// Print Screen: the ESC/P byte stream built from the screen, where it goes, the
// cancel key, printer failures and the screen and drawing state afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bgi/ega_adapter.h"
#include "platform/bgi/graphics.h"
#include "platform/host/host.h"
#include "platform/host/key_codes.h"
#include "platform/host/keyboard.h"
#include "print/print_screen.h"
#include "render/drawing_state.h"
#include "support/temp_folder.h"
#include "toolkit/message_box.h"
#include "toolkit/screen_objects.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Four command bytes and 320 empty dot columns, which shift the picture to the right on the paper.
constexpr size_t kPrefix = 324;
// 350 screen rows at four dot columns each, one byte per dot column.
constexpr size_t kPassData = 1400;
constexpr size_t kSecondPass = kPrefix + kPassData + 1;  // after the first pass and its CR
// Two passes of 1724 bytes, a CR after the first and a CR LF after the second: 3451 bytes.
constexpr size_t kLineLength = 2 * (kPrefix + kPassData) + 3;
// Three bytes of line spacing, 12 line feeds, 80 bands and the form feed: 276096 bytes.
constexpr size_t kPageLength = 3 + 12 + 80 * kLineLength + 1;

std::string prefix() {
    // ESC Z takes its column count low byte first: 0xB8 + 256 * 6 = 1720, the 320 empty columns
    // plus the 1400 of the picture. A wrong count would make the printer take dot data for text,
    // or text for dots.
    std::string bytes = "\x1BZ\xB8\x06";
    bytes.resize(kPrefix, '\0');
    return bytes;
}

// A band without dots: both passes carry nothing but zero bytes.
std::string blankLine() {
    std::string pass = prefix() + std::string(kPassData, '\0');
    // The CR alone returns the head without feeding the paper, so the second pass prints over the
    // first; only the CR LF moves on to the next band.
    return pass + "\r" + pass + "\r\n";
}

std::string pageOf(const std::string& lines) {
    // The literal is split because 3 is a hex digit and would otherwise become part of the \x1B
    // escape. ESC 3 sets the line spacing, here to 20 units.
    return "\x1B" "3\x14" + std::string(12, '\n') + lines + "\f";
}

Bytes bytesAt(const std::string& s, size_t at, size_t count) {
    Bytes out;
    // Stops at the end of the string, so output that is too short fails the comparison instead of
    // reading past the end.
    for (size_t i = 0; i < count && at + i < s.size(); ++i) out.push_back(static_cast<uint8_t>(s[at + i]));
    return out;
}

// One pixel on an otherwise black screen.
std::vector<uint8_t> screenWith(int x, int y, int colour) {
    std::vector<uint8_t> pixels(ega::kPageBytes, 0);
    pixels[y * ega::kWidth + x] = static_cast<uint8_t>(colour);
    return pixels;
}

struct DotCase {
    const char* name;
    int x, y, colour;
    int band;     // rightmost column of the band that holds the pixel
    Bytes row;    // the four bytes of its row in the line buffer
};

// Colour bit k sets byte k of the row, and the pixel's distance from the band's right edge picks
// the needle: 0x80 >> (band - x). Yellow is 14, bits 1 to 3, and 103 - 100 = 3 gives 0x10 in the
// last three bytes.
const DotCase kDotCases[] = {
    {"WhiteAtTheTopRightSetsAllFourTopNeedles", 639, 0, 15, 639, {0x80, 0x80, 0x80, 0x80}},
    {"BlueIsTheFirstDotColumnOnly", 639, 0, 1, 639, {0x80, 0, 0, 0}},
    {"DarkGreyIsTheFourthDotColumnOnly", 639, 0, 8, 639, {0, 0, 0, 0x80}},
    {"MagentaSetsColourBitsOneAndFour", 632, 349, 5, 639, {0x01, 0, 0x01, 0}},
    {"GreenInColumnZeroIsTheLastBandsBottomNeedle", 0, 10, 2, 7, {0, 0x01, 0, 0}},
    {"YellowFourthColumnOfItsBand", 100, 200, 14, 103, {0, 0x10, 0x10, 0x10}},
};

class DotTest : public ::testing::TestWithParam<DotCase> {};

TEST_P(DotTest, PixelSetsTheBitsOfItsColour) {
    const DotCase& c = GetParam();
    const std::vector<uint8_t> pixels = screenWith(c.x, c.y, c.colour);
    const std::string line = print::lineBuffer(pixels.data(), c.band);
    ASSERT_EQ(line.size(), 1724u);
    EXPECT_EQ(line.substr(0, kPrefix), prefix());
    // Rows follow one another from the top of the screen, four bytes each: y = 200 starts at 324 +
    // 800 = 1124.
    const size_t row = kPrefix + 4 * static_cast<size_t>(c.y);
    EXPECT_EQ(bytesAt(line, row, 4), c.row);
    std::string others = line.substr(kPrefix);
    // Clears the row already checked, so that whatever is left must be zero.
    others.replace(row - kPrefix, 4, 4, '\0');
    EXPECT_EQ(others, std::string(kPassData, '\0')) << "dots outside the pixel's row";
}

INSTANTIATE_TEST_SUITE_P(Colours, DotTest, ::testing::ValuesIn(kDotCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BandLine, EachPassCarriesTwoColourBitsBesideZeroBytes) {
    // Row 3 of the first band: colours 1, 2, 4, 8 in its four rightmost columns.
    std::vector<uint8_t> pixels(ega::kPageBytes, 0);
    // Colours 1, 2, 4 and 8 go to columns 639 down to 636, so each pixel has its own colour bit
    // and its own needle: 0x80, 0x40, 0x20 and 0x10. The first pass keeps bytes 0 and 2 of the
    // row, the second bytes 1 and 3.
    for (int k = 0; k < 4; ++k) pixels[3 * ega::kWidth + 639 - k] = static_cast<uint8_t>(1 << k);
    const std::string line = print::bandLine(pixels.data(), 639);
    ASSERT_EQ(line.size(), kLineLength);
    EXPECT_EQ(line.substr(0, kPrefix), prefix());
    EXPECT_EQ(bytesAt(line, kPrefix + 12, 4), (Bytes{0x80, 0, 0x20, 0}));
    EXPECT_EQ(line[kSecondPass - 1], '\r');
    EXPECT_EQ(line.substr(kSecondPass, kPrefix), prefix());
    EXPECT_EQ(bytesAt(line, kSecondPass + kPrefix + 12, 4), (Bytes{0, 0x40, 0, 0x10}));
    EXPECT_EQ(line.substr(kLineLength - 2), "\r\n");
    // Nothing else in either pass.
    int set = 0;
    // Skips the CR between the passes and the second prefix, whose command bytes are not dots.
    // Four set bytes mean that no dot is printed in both passes.
    for (size_t i = kPrefix; i < kLineLength - 2; ++i)
        if (i != kSecondPass - 1 && (i < kSecondPass || i >= kSecondPass + kPrefix)) set += line[i] != 0;
    EXPECT_EQ(set, 4);
}

// The screen, keyboard and a QUORVA.DAT naming the printer, in a folder of its own.
class PrintScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.path().empty());
        bgi::registerfarbgidriver(&bgi::EGAVGA_driver_far);
        int driver = bgi::EGA, mode = bgi::EGAHI;
        bgi::initgraph(&driver, &mode, "");
        ASSERT_EQ(bgi::graphresult(), bgi::grOk);
        bios::clearKeyboardBuffer();
        toolkit::screen().setMode(toolkit::kEga640x350, 0, 0, 639, 349);
        ASSERT_EQ(toolkit::screen().allocateSaveArea(), 1);
        polls = 0;
        boxes.clear();
        // Installed last, once the screen is ready and the counters are cleared, because the hook
        // reads the page and counts polls.
        host::setPollHook(&onPoll);
    }
    // The hook is global; left in place it would go on pushing Enter in later tests.
    void TearDown() override { host::setPollHook(nullptr); }

    void setPrinter(const std::string& value) { folder_.write("QUORVA.DAT", "PRINTER " + value + "\n"); }
    std::string printed() const { return testing_support::readBytes(folder_.file("out.prn")); }

    static std::vector<uint8_t> page() {
        // Copied out, since later drawing changes the page behind this pointer.
        const uint8_t* pixels = ega::constPagePixels(ega::visualPage());
        return std::vector<uint8_t>(pixels, pixels + ega::kPageBytes);
    }

    // The screen while a message box with `text` waits for its key.
    static std::vector<uint8_t> boxShowing(const std::string& text) {
        // Call this on the scene that will be printed: the kept image holds the whole screen, so
        // the background around the box must match as well.
        const std::vector<uint8_t> before = page();
        boxes.clear();
        // Returns only because onPoll presses Enter while the box waits.
        toolkit::messageBox(text);
        EXPECT_EQ(page(), before);
        std::vector<uint8_t> shown = boxes.empty() ? std::vector<uint8_t>() : boxes.front();
        // Emptied again so that a test counts only the boxes that printing itself shows.
        boxes.clear();
        return shown;
    }

    // Input polls: a key pushed at poll number `keyAtPoll` (0: none). A wait
    // whose screen stays the same from one poll to the next is a message box:
    // its screen is kept and Enter answers it.
    static void onPoll(host::PollSource source) {
        if (source != host::PollSource::Keyboard) return;
        ++polls;
        if (polls == keyAtPoll) bios::pushKey(keys::kEnter);
        // The first poll after a box is drawn sees a new change count, the second sees the same
        // one and answers. The check for waiting keys prevents a second Enter while the first is
        // still unread. Printing is not taken for a box as long as the screen changes between its
        // polls.
        if (ega::changeCount() == lastChange && bios::keysWaiting() == 0) {
            boxes.push_back(page());
            bios::pushKey(keys::kEnter);
        }
        // Stored after the comparison, so that each poll is measured against the one before it.
        lastChange = ega::changeCount();
    }

    static inline int polls = 0;
    // Polls are counted from 1, so 0 never matches. SetUp does not clear this, so a test that sets
    // it has to put it back.
    static inline int keyAtPoll = 0;
    static inline uint64_t lastChange = ~0ull;
    static inline std::vector<std::vector<uint8_t>> boxes;

    testing_support::CurrentTempFolder folder_;
};

TEST_F(PrintScreenTest, BlackScreenPrintsEightyLinesWithoutDots) {
    setPrinter("out.prn");
    print::printScreen();
    std::string lines;
    for (int band = 0; band < 80; ++band) lines += blankLine();
    const std::string page = printed();
    EXPECT_EQ(page.size(), kPageLength);
    EXPECT_TRUE(page == pageOf(lines)) << "the page differs from 80 blank lines";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PrintScreenTest, BandsRunFromTheRightEdgeLeftwards) {
    bgi::putpixel(639, 0, 15);  // first band, top needle
    bgi::putpixel(624, 5, 1);   // second band, bottom needle
    bgi::putpixel(0, 349, 8);   // last band, bottom needle
    setPrinter("out.prn");
    print::printScreen();
    const std::string page = printed();
    ASSERT_EQ(page.size(), kPageLength);
    // 15 bytes come before the first band: three of line spacing and 12 line feeds.
    auto lineStart = [](int band) { return 15 + static_cast<size_t>(band) * kLineLength; };
    EXPECT_EQ(bytesAt(page, lineStart(0) + kPrefix, 4), (Bytes{0x80, 0, 0x80, 0}));
    EXPECT_EQ(bytesAt(page, lineStart(0) + kSecondPass + kPrefix, 4), (Bytes{0, 0x80, 0, 0x80}));
    // Column 624 is the leftmost of the second band, 631 to 624, so its bit is 0x80 >> 7 = 0x01.
    EXPECT_EQ(bytesAt(page, lineStart(1) + kPrefix + 5 * 4, 4), (Bytes{0x01, 0, 0, 0}));
    EXPECT_EQ(bytesAt(page, lineStart(79) + kSecondPass + kPrefix + 349 * 4, 4), (Bytes{0, 0, 0, 0x01}));
    int set = 0;
    for (char c : page.substr(15, 80 * kLineLength)) set += c != 0 && c != '\r' && c != '\n';
    // White sets four dot bytes, one per colour bit; blue and dark grey add one each.
    EXPECT_EQ(set, 80 * 2 * 4 + 6) << "four prefix bytes per pass, six dot bytes";
}

TEST_F(PrintScreenTest, PrintedFileAddsToWhatIsThere) {
    folder_.write("out.prn", "earlier page");
    // The setting is in capitals and the file in small letters, yet the page must be added to that
    // same file.
    setPrinter("OUT.PRN");
    print::printScreen();
    const std::string page = printed();
    EXPECT_EQ(page.substr(0, 12), "earlier page");
    EXPECT_EQ(page.size(), 12 + kPageLength);
}

TEST_F(PrintScreenTest, KeyDuringTheFirstBandStopsAfterItAndFeedsThePage) {
    keyAtPoll = 2;  // the check before the second band finds it
    setPrinter("out.prn");
    print::printScreen();
    keyAtPoll = 0;
    // A cancelled page still ends properly: the one finished band, then ESC 2 to return to the
    // default line spacing, then the form feed.
    EXPECT_TRUE(printed() == pageOf(blankLine() + "\x1B" "2"));
    EXPECT_EQ(bios::keysWaiting(), 0) << "the key is consumed";
    EXPECT_TRUE(boxes.empty());
}

// A screen and drawing settings unlike the ones the marker uses.
void drawSceneWithOddSettings() {
    bgi::setfillstyle(bgi::SOLID_FILL, 4);
    bgi::bar(300, 100, 500, 250);
    bgi::setcolor(14);
    bgi::circle(400, 175, 60);
    // The white corner pixel is the mark that PrinterTest looks for in the first band of the
    // received page.
    bgi::putpixel(639, 0, 15);
    // Set after the drawing, so that these are the settings in force when printing starts.
    bgi::setfillstyle(bgi::HATCH_FILL, 3);
    bgi::setcolor(12);
    bgi::settextstyle(bgi::TRIPLEX_FONT, bgi::VERT_DIR, 4);
    bgi::settextjustify(bgi::RIGHT_TEXT, bgi::BOTTOM_TEXT);
    bgi::setlinestyle(bgi::DASHED_LINE, 0, bgi::THICK_WIDTH);
}

struct Settings {
    bgi::textsettingstype text;
    bgi::fillsettingstype fill;
    bgi::linesettingstype line;
    int colour;
};

Settings currentSettings() {
    Settings s{};
    bgi::gettextsettings(&s.text);
    bgi::getfillsettings(&s.fill);
    bgi::getlinesettings(&s.line);
    s.colour = bgi::getcolor();
    return s;
}

// Compared field by field, so a failure names the setting that was not put back.
void expectSameSettings(const Settings& a, const Settings& b) {
    EXPECT_EQ(a.text.font, b.text.font);
    EXPECT_EQ(a.text.direction, b.text.direction);
    EXPECT_EQ(a.text.charsize, b.text.charsize);
    EXPECT_EQ(a.text.horiz, b.text.horiz);
    EXPECT_EQ(a.text.vert, b.text.vert);
    EXPECT_EQ(a.fill.pattern, b.fill.pattern);
    EXPECT_EQ(a.fill.color, b.fill.color);
    EXPECT_EQ(a.line.linestyle, b.line.linestyle);
    EXPECT_EQ(a.line.thickness, b.line.thickness);
    EXPECT_EQ(a.colour, b.colour);
}

struct PrinterCase {
    const char* name;
    const char* printer;  // the PRINTER value
    int stallLimitMs;
    const char* message;  // the box shown, or nullptr
    const char* received; // the file that gets the page, or nullptr
};

// A leading | starts a command; other values are paths. A command has to read the page and also
// exit with 0: one case reads everything and fails on its exit status alone. The sleeping command
// never reads, so the pipe fills up and the short stall limit ends the wait.
const PrinterCase kPrinterCases[] = {
    {"File", "out.prn", 10000, nullptr, "out.prn"},
    {"Command", "|cat > piped.prn", 10000, nullptr, "piped.prn"},
    {"MissingDevice", "no/such/folder/lp", 10000, "Printer could not be opened!", nullptr},
    {"EmptyCommand", "|", 10000, "Printer could not be opened!", nullptr},
    {"CommandThatExitsAtOnce", "|true", 10000, "Printer is not responding!", nullptr},
    {"CommandThatFails", "|cat > /dev/null; exit 1", 10000, "Printer is not responding!", nullptr},
    {"CommandThatTakesNothing", "|sleep 20", 300, "Printer is not responding!", nullptr},
};

class PrinterTest : public PrintScreenTest, public ::testing::WithParamInterface<PrinterCase> {};

TEST_P(PrinterTest, ScreenAndSettingsComeBackAndFailuresAreShown) {
    const PrinterCase& c = GetParam();
    drawSceneWithOddSettings();
    const std::vector<uint8_t> screenBefore = page();
    const Settings settingsBefore = currentSettings();
    // Taken before printing, while the screen still shows the untouched scene, to have the box to
    // compare with.
    const std::vector<uint8_t> expectedBox = c.message ? boxShowing(c.message) : std::vector<uint8_t>();
    if (c.message) {
        ASSERT_FALSE(expectedBox.empty());
    }
    setPrinter(c.printer);

    const auto start = std::chrono::steady_clock::now();
    print::printScreen(c.stallLimitMs);
    // Below both the usual stall limit of 10 seconds and the 20 seconds of sleep, so a failure
    // must be noticed without waiting either of them out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));

    EXPECT_TRUE(page() == screenBefore) << "the screen is not as before";
    expectSameSettings(currentSettings(), settingsBefore);
    if (c.message) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes.front() == expectedBox) << "not the box saying " << c.message;
    } else {
        EXPECT_TRUE(boxes.empty());
    }
    if (c.received) {
        const std::string page = testing_support::readBytes(folder_.file(c.received));
        ASSERT_EQ(page.size(), kPageLength);
        EXPECT_EQ(bytesAt(page, 15 + kPrefix, 4), (Bytes{0x80, 0, 0x80, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Printers, PrinterTest, ::testing::ValuesIn(kPrinterCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
