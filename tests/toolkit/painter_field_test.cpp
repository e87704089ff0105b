/*
 * Exercises the text fields of the painter: placing text on an 8 x 8 cell grid, framing a field,
 * and editing a line from queued keys. Rows and columns count from 1, so a cell starts at ((col -
 * 1) * 8, (row - 1) * 8). Tests read pixels back or compare whole pages, and they check that the
 * caller's colour and text settings survive. Keys have to be pushed before editLine is called, and
 * each sequence ends in Enter or Esc, which finishes the edit.
 */
#include <string>
#include <vector>

#include "toolkit/painter.h"
#include "toolkit_fixture.h"

namespace {

constexpr int kBackground = bgi::BLUE;

// The high byte is the scan code and the low byte the character, 0 for keys without one. Backspace
// and Ctrl-H share the character 08, so the editor can tell them apart only by the whole code.
enum : uint16_t {
    kEsc = 0x011B,
    kEnter = 0x1C0D,
    kBackspace = 0x0E08,
    kDel = 0x5300,
    kCtrlY = 0x1519,
    kCtrlH = 0x2308,
    kHome = 0x4700,
    kEnd = 0x4F00,
    kLeft = 0x4B00,
    kRight = 0x4D00,
    kF1 = 0x3B00,
    kTab = 0x0F09,
};

// BIOS code of a lower-case letter key.
uint16_t letter(char c) {
    static const uint8_t scan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                     0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                     0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
    // A capital has the same scan code as its small letter and differs in the low byte. The
    // argument must be a letter, because it indexes the table: 'a' gives 0x1E61.
    if (c >= 'A' && c <= 'Z') return static_cast<uint16_t>(scan[c - 'A'] << 8 | c);
    return static_cast<uint16_t>(scan[c - 'a'] << 8 | c);
}

class PainterFields : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        paintScreen(kBackground);
    }
    toolkit::Painter& painter() { return toolkit::painter(); }
};

TEST_F(PainterFields, TextAtWritesInTheCellAndKeepsTheCallersSettings) {
    // Settings that would turn, enlarge and shift the text if textAt did not set its own; the
    // checks below then show that they were put back.
    bgi::settextstyle(bgi::GOTHIC_FONT, bgi::VERT_DIR, 3);
    bgi::settextjustify(bgi::RIGHT_TEXT, bgi::BOTTOM_TEXT);
    bgi::setcolor(bgi::MAGENTA);

    painter().textAt(3, 5, bgi::YELLOW, "W");

    bgi::textsettingstype text;
    bgi::gettextsettings(&text);
    EXPECT_EQ(text.font, bgi::GOTHIC_FONT);
    EXPECT_EQ(text.direction, bgi::VERT_DIR);
    EXPECT_EQ(text.charsize, 3);
    EXPECT_EQ(text.horiz, bgi::RIGHT_TEXT);
    EXPECT_EQ(text.vert, bgi::BOTTOM_TEXT);
    EXPECT_EQ(bgi::getcolor(), bgi::MAGENTA);

    // The 8 x 8 glyph lies in the cell at (32, 16) and nowhere else.
    int inside = 0;
    // Row 3, column 5 starts at x = 4 * 8 = 32 and y = 2 * 8 = 16. The whole screen is searched,
    // so a stray pixel anywhere fails the test.
    for (int y = 0; y < 350; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (pixel(x, y) != bgi::YELLOW) continue;
            const bool inCell = x >= 32 && x < 40 && y >= 16 && y < 24;
            EXPECT_TRUE(inCell) << x << "," << y;
            inside += inCell;
        }
    }
    // Without this the test would pass if nothing had been drawn.
    EXPECT_GT(inside, 0);
}

// The left and top sides move out by four pixels only where the start is above 4, each side on its
// own: 5 becomes 1, but 4 and 3 stay. The right side always lies two pixels past x1, and the
// bottom is y1 itself.
TEST_F(PainterFields, SunkenBoxFramesTheFieldOnlyMovingAwayFromEdges) {
    struct Case {
        int x0, y0, left, top;
    };
    const Case cases[] = {{20, 20, 16, 16}, {4, 4, 4, 4}, {5, 5, 1, 1}, {3, 30, 3, 26}};
    for (const Case& c : cases) {
        paintScreen(kBackground);
        const int x1 = c.x0 + 40, y1 = c.y0 + 20, r = x1 + 2;
        painter().sunkenBox(c.x0, c.y0, x1, y1);
        const int midX = (c.left + r) / 2, midY = (c.top + y1) / 2;
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0);
        // The frame is two pixels thick. Dark grey lies outside and white inside at the top and
        // left, and the other way round at the bottom and right.
        EXPECT_EQ(pixel(c.left, c.top), bgi::DARKGRAY);
        EXPECT_EQ(pixel(r, c.top), bgi::DARKGRAY);
        EXPECT_EQ(pixel(c.left, y1), bgi::DARKGRAY);
        EXPECT_EQ(pixel(midX, c.top + 1), bgi::WHITE);
        EXPECT_EQ(pixel(c.left + 1, midY), bgi::WHITE);
        EXPECT_EQ(pixel(midX, y1), bgi::WHITE);
        EXPECT_EQ(pixel(r, midY), bgi::WHITE);
        EXPECT_EQ(pixel(midX, y1 - 1), bgi::DARKGRAY);
        EXPECT_EQ(pixel(r - 1, midY), bgi::DARKGRAY);
        EXPECT_EQ(pixel(midX, midY), bgi::LIGHTGRAY);
        EXPECT_EQ(pixel(r + 1, midY), kBackground);
        EXPECT_EQ(pixel(midX, y1 + 1), kBackground);
        if (c.left > 0) {
            EXPECT_EQ(pixel(c.left - 1, midY), kBackground);
        }
        if (c.top > 0) {
            EXPECT_EQ(pixel(midX, c.top - 1), kBackground);
        }
    }
}

// The click rectangle starts five pixels before the first cell and ends three past the last. Row
// 29, column 20, width 55 starts at (152, 224), giving 147, 219, 152 + 440 + 3 = 595 and 224 + 8 +
// 3 = 235. In the first cell it begins at -5, as it is not cut at the screen edge.
TEST_F(PainterFields, FieldBoxReturnsTheRectangleAClickMustHit) {
    struct Case {
        int row, col, width;
        int left, top, right, bottom;
    };
    const Case cases[] = {
        {29, 20, 55, 147, 219, 595, 235},
        {7, 31, 14, 235, 43, 355, 59},
        {1, 1, 1, -5, -5, 11, 11},
    };
    for (const Case& c : cases) {
        paintScreen(kBackground);
        int left = 0, top = 0, right = 0, bottom = 0;
        painter().drawFieldBox(c.row, c.col, bgi::BLUE, c.width, "", left, top, right, bottom);
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(bottom, c.bottom);
        // The field drawn: light grey inside, its right frame line two past the last cell.
        const int x = (c.col - 1) * 8, y = (c.row - 1) * 8;
        EXPECT_EQ(pixel(x + 4, y + 4), bgi::LIGHTGRAY);
        EXPECT_EQ(pixel(x + c.width * 8 + 2, y + 4), bgi::WHITE);
        EXPECT_EQ(pixel(x + c.width * 8 + 3, y + 4), kBackground);
    }
}

// The width is the most characters the field can hold, and entry is the text it starts with.
struct EditCase {
    const char* name;
    std::string entry;
    int width;
    std::vector<uint16_t> keys;
    std::string expected;
};

// The cursor starts behind the last character. Typing replaces the character under the cursor and
// appends at the end, where a full field refuses it: "abc" in width 3 ignores z, but after Left
// the z replaces c. Backspace removes the character before the cursor and Del the one under it:
// two Lefts in "abcd" stand on c, so Backspace gives "acd".
TEST_F(PainterFields, EditLineFollowsItsKeyTable) {
    const uint16_t a = letter('a'), b = letter('b'), c = letter('c'), X = letter('X'),
                   z = letter('z');
    const EditCase cases[] = {
        {"overtype after Home", "", 10, {a, b, c, kHome, X, kEnter}, "Xbc"},
        {"Esc restores the entry", "hello", 10, {kHome, z, kCtrlY, a, kEsc}, "hello"},
        {"width limit", "", 10, {a, b, c, a, b, c, a, b, c, a, b, c, kEnter}, "abcabcabca"},
        {"full field refuses more", "abc", 3, {z, kEnter}, "abc"},
        {"last place of a full field is overtyped when reached", "abc", 3,
         {kLeft, z, kEnter}, "abz"},
        {"backspace at the end of a full field", "abc", 3, {kBackspace, z, kEnter}, "abz"},
        {"backspace at the end", "abc", 10, {kBackspace, kEnter}, "ab"},
        {"backspace inside", "abcd", 10, {kLeft, kLeft, kBackspace, kEnter}, "acd"},
        {"backspace at the start", "abcd", 10, {kHome, kBackspace, kEnter}, "abcd"},
        {"backspace on nothing", "", 10, {kBackspace, kEnter}, ""},
        {"del under the cursor", "abcd", 10, {kHome, kDel, kEnter}, "bcd"},
        {"del at the end", "abcd", 10, {kDel, kEnter}, "abcd"},
        {"ctrl-y empties", "abcd", 10, {kCtrlY, z, kEnter}, "z"},
        {"ctrl-h cuts at the cursor", "abcd", 10, {kHome, kRight, kCtrlH, kEnter}, "a"},
        {"end appends", "abcd", 10, {kHome, kEnd, z, kEnter}, "abcdz"},
        {"right stops at the end", "ab", 10, {kRight, kRight, z, kEnter}, "abz"},
        {"left stops at the start", "ab", 10, {kLeft, kLeft, kLeft, z, kEnter}, "zb"},
        {"other keys do nothing", "abc", 10, {kHome, kF1, kTab, z, kEnter}, "zbc"},
        {"space is typed", "ab", 10, {0x3920, kEnter}, "ab "},
    };
    for (const EditCase& e : cases) {
        SCOPED_TRACE(e.name);
        bios::clearKeyboardBuffer();
        for (uint16_t key : e.keys) bios::pushKey(key);
        // The string is both input and result, so every case works on its own copy.
        std::string text = e.entry;
        painter().editLine(5, 3, bgi::BLUE, e.width, true, text);
        EXPECT_EQ(text, e.expected);
        // An empty buffer shows that the edit read up to its finishing key and did not stop early.
        EXPECT_EQ(bios::kbhit(), 0) << "keys left unread";
    }
}

// After the edit the field looks exactly as a freshly drawn field holding the
// result: no cursor or old characters are left behind.
TEST_F(PainterFields, EditLineLeavesACleanField) {
    // Enter keeps "xyc", as x and y replace a and b, while Esc has to redraw the original "abc"
    // over the changed text.
    for (uint16_t last : {kEnter, kEsc}) {
        paintScreen(kBackground);
        painter().drawField(5, 3, bgi::RED, 6, last == kEnter ? "xyc" : "abc");
        const std::vector<uint8_t> expected = page(0);

        paintScreen(kBackground);
        bgi::setcolor(bgi::GREEN);
        bgi::settextjustify(bgi::CENTER_TEXT, bgi::BOTTOM_TEXT);
        // End and Left put the cursor on the c before the edit finishes, so a cursor that is not
        // wiped would remain on a visible character.
        pushKeys({kHome, letter('x'), letter('y'), kEnd, kLeft, last});
        std::string text = "abc";
        painter().editLine(5, 3, bgi::RED, 6, true, text);

        EXPECT_EQ(page(0), expected) << std::hex << last;
        EXPECT_EQ(bgi::getcolor(), bgi::GREEN);
        bgi::textsettingstype settings;
        bgi::gettextsettings(&settings);
        EXPECT_EQ(settings.horiz, bgi::CENTER_TEXT);
        EXPECT_EQ(settings.vert, bgi::BOTTOM_TEXT);
    }
}

TEST_F(PainterFields, EditLineWithoutBoxKeepsWhatWasUnderTheText) {
    painter().textAt(5, 3, bgi::RED, "ok");
    const std::vector<uint8_t> expected = page(0);
    paintScreen(kBackground);
    pushKeys({letter('o'), letter('k'), kEnter});
    std::string text;
    painter().editLine(5, 3, bgi::RED, 10, false, text);
    EXPECT_EQ(text, "ok");
    // The field is ten cells wide but holds two characters; the comparison shows that the other
    // eight have their blue background back.
    EXPECT_EQ(page(0), expected);
}

TEST_F(PainterFields, NewImageRefusesSixtyFourKilobytes) {
    // 640 x 350 needs 4 * 80 * 350 + 6 bytes: more than the BGI can size.
    EXPECT_FALSE(painter().newImage(0, 0, 639, 349));
    toolkit::ImageBuffer small = painter().newImage(0, 0, 15, 1);
    ASSERT_TRUE(small);
    // 16 pixels take two bytes in each of four planes, and there are two lines: 6 + 16 = 22 bytes.
    EXPECT_EQ(small.size(), 6u + 4u * 2u * 2u);
    painter().freeImage(small);
    // Freeing also empties the caller's buffer object, so it tests as false afterwards.
    EXPECT_FALSE(small);
}

}  // namespace
