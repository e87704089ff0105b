// Key presses as the window sees them (SDL symbol + modifiers) must come out as
// the BIOS codes the editor's key tables wait for.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/host/key_table.h"

namespace {

// Short names for the modifier masks. They use the left-hand keys; the right-hand ones have cases
// of their own in the tables.
constexpr uint16_t kNone = 0;
constexpr uint16_t kShift = KMOD_LSHIFT;
constexpr uint16_t kCtrl = KMOD_LCTRL;
constexpr uint16_t kAlt = KMOD_LALT;

struct Press {
    const char* what;
    SDL_Keycode sym;
    uint16_t mods;
    // BIOS form: scan code in the high byte, character in the low byte. A 0 means that the press
    // gives no code.
    uint16_t code;
};

// Codes are compared as text so that a failure shows "266C" and not a decimal number. Four digits
// and the closing zero fit in the buffer, as a uint16_t needs no more than four.
std::string hex(uint16_t v) {
    char b[8];
    std::snprintf(b, sizeof b, "%04X", v);
    return b;
}

// Uses EXPECT and not ASSERT, so one run reports each wrong entry of a table, labelled with its
// key.
void expectCodes(const Press* presses, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const Press& p = presses[i];
        EXPECT_EQ(hex(keys::biosCodeFor(p.sym, p.mods)), hex(p.code)) << p.what;
    }
}

// Every entry of the main loop's command key table, plus F1 that opens the menu.
TEST(KeyboardCodes, CommandKeysOfTheMainLoop) {
    // One key gives different codes by modifier: T has scan code 0x14, so plain t is 0x1474,
    // Ctrl-T is 0x1414 (0x74 cut to its low five bits) and Alt-T is 0x1400 with no character.
    // Function keys have a low byte of 0 as well, and Shift changes their scan code, as F10 and
    // Shift-F10 show.
    static const Press kCommands[] = {
        {"Alt-Q", SDLK_q, kAlt, 0x1000},        {"Alt-W", SDLK_w, kAlt, 0x1100},
        {"w", SDLK_w, kNone, 0x1177},           {"Alt-R", SDLK_r, kAlt, 0x1300},
        {"r", SDLK_r, kNone, 0x1372},           {"Alt-T", SDLK_t, kAlt, 0x1400},
        {"Ctrl-T", SDLK_t, kCtrl, 0x1414},      {"t", SDLK_t, kNone, 0x1474},
        {"Alt-O", SDLK_o, kAlt, 0x1800},        {"Ctrl-O", SDLK_o, kCtrl, 0x180F},
        {"o", SDLK_o, kNone, 0x186F},           {"p", SDLK_p, kNone, 0x1970},
        {"Alt-S", SDLK_s, kAlt, 0x1F00},        {"Alt-D", SDLK_d, kAlt, 0x2000},
        {"Alt-F", SDLK_f, kAlt, 0x2100},        {"f", SDLK_f, kNone, 0x2166},
        {"Ctrl-L", SDLK_l, kCtrl, 0x260C},      {"l", SDLK_l, kNone, 0x266C},
        {"Alt-X", SDLK_x, kAlt, 0x2D00},        {"Ctrl-X", SDLK_x, kCtrl, 0x2D18},
        {"x", SDLK_x, kNone, 0x2D78},           {"c", SDLK_c, kNone, 0x2E63},
        {"b", SDLK_b, kNone, 0x3062},           {"Alt-N", SDLK_n, kAlt, 0x3100},
        {"Ctrl-N", SDLK_n, kCtrl, 0x310E},      {"F2", SDLK_F2, kNone, 0x3C00},
        {"F3", SDLK_F3, kNone, 0x3D00},         {"F5", SDLK_F5, kNone, 0x3F00},
        {"F6", SDLK_F6, kNone, 0x4000},         {"F7", SDLK_F7, kNone, 0x4100},
        {"F8", SDLK_F8, kNone, 0x4200},         {"F10", SDLK_F10, kNone, 0x4400},
        {"Shift-F10", SDLK_F10, kShift, 0x5D00}, {"F1", SDLK_F1, kNone, 0x3B00},
    };
    expectCodes(kCommands, std::size(kCommands));
}

// Backspace (0x0E08) and Ctrl-H (0x2308) share the character 8 and differ in the scan code alone,
// so comparing low bytes could not tell them apart.
TEST(KeyboardCodes, LineEditorKeys) {
    static const Press kEditor[] = {
        {"Esc", SDLK_ESCAPE, kNone, 0x011B},   {"Enter", SDLK_RETURN, kNone, 0x1C0D},
        {"Backspace", SDLK_BACKSPACE, kNone, 0x0E08}, {"Del", SDLK_DELETE, kNone, 0x5300},
        {"Ctrl-Y", SDLK_y, kCtrl, 0x1519},     {"Ctrl-H", SDLK_h, kCtrl, 0x2308},
        {"Home", SDLK_HOME, kNone, 0x4700},    {"End", SDLK_END, kNone, 0x4F00},
        {"Left", SDLK_LEFT, kNone, 0x4B00},    {"Right", SDLK_RIGHT, kNone, 0x4D00},
        {"Space", SDLK_SPACE, kNone, 0x3920},  {"Shift-A", SDLK_a, kShift, 0x1E41},
        {"tilde", SDLK_BACKQUOTE, kShift, 0x297E},
    };
    expectCodes(kEditor, std::size(kEditor));
}

// Keypad Enter must give the same code as the main Enter key, so a menu needs no second entry for
// it.
TEST(KeyboardCodes, MenuKeys) {
    static const Press kMenu[] = {
        {"Up", SDLK_UP, kNone, 0x4800},     {"Down", SDLK_DOWN, kNone, 0x5000},
        {"Left", SDLK_LEFT, kNone, 0x4B00}, {"Right", SDLK_RIGHT, kNone, 0x4D00},
        {"Enter", SDLK_RETURN, kNone, 0x1C0D}, {"Esc", SDLK_ESCAPE, kNone, 0x011B},
        {"keypad Enter", SDLK_KP_ENTER, kNone, 0x1C0D},
    };
    expectCodes(kMenu, std::size(kMenu));
}

// Covers how modifiers combine. Caps Lock and Shift cancel out on letters and Caps Lock leaves
// digits alone; Alt outranks Ctrl. A keypad digit needs either Num Lock or Shift: keypad 8 is then
// 0x4838, and otherwise the Up key, 0x4800.
TEST(KeyboardCodes, ModifierCombinationsOfThePcKeyboard) {
    // The function keys move in blocks of ten: F1 is 0x3B, with Shift 0x54, with Ctrl 0x5E and
    // with Alt 0x68, so Alt-F10 ends at 0x71. Alt with a digit leaves the digit's own scan code
    // too: Alt-1 is 0x78 and Alt-0, last in the row, is 0x81.
    static const Press kCombos[] = {
        {"a", SDLK_a, kNone, 0x1E61},
        {"Caps Lock a", SDLK_a, KMOD_CAPS, 0x1E41},
        {"Caps Lock Shift-a", SDLK_a, KMOD_CAPS | kShift, 0x1E61},
        {"Caps Lock leaves digits", SDLK_1, KMOD_CAPS, 0x0231},
        {"right Shift", SDLK_z, KMOD_RSHIFT, 0x2C5A},
        {"Ctrl-A", SDLK_a, kCtrl, 0x1E01},
        {"Ctrl-Z", SDLK_z, kCtrl, 0x2C1A},
        {"Alt-A", SDLK_a, kAlt, 0x1E00},
        {"right Alt", SDLK_x, KMOD_RALT, 0x2D00},
        {"Alt wins over Ctrl", SDLK_x, kAlt | kCtrl, 0x2D00},
        {"1", SDLK_1, kNone, 0x0231},
        {"0", SDLK_0, kNone, 0x0B30},
        {"Shift-1", SDLK_1, kShift, 0x0221},
        {"Shift-2", SDLK_2, kShift, 0x0340},
        {"Shift-6", SDLK_6, kShift, 0x075E},
        {"Shift-0", SDLK_0, kShift, 0x0B29},
        {"Ctrl-2", SDLK_2, kCtrl, 0x0300},
        {"Ctrl-6", SDLK_6, kCtrl, 0x071E},
        {"Ctrl-1 has no code", SDLK_1, kCtrl, 0},
        {"Alt-1", SDLK_1, kAlt, 0x7800},
        {"Alt-0", SDLK_0, kAlt, 0x8100},
        {"F1", SDLK_F1, kNone, 0x3B00},
        {"Shift-F1", SDLK_F1, kShift, 0x5400},
        {"Ctrl-F1", SDLK_F1, kCtrl, 0x5E00},
        {"Ctrl-F10", SDLK_F10, kCtrl, 0x6700},
        {"Alt-F1", SDLK_F1, kAlt, 0x6800},
        {"Alt-F10", SDLK_F10, kAlt, 0x7100},
        {"F11 is not reported", SDLK_F11, kNone, 0},
        {"Ctrl-Enter", SDLK_RETURN, kCtrl, 0x1C0A},
        {"Alt-Enter", SDLK_RETURN, kAlt, 0},
        {"Ctrl-Backspace", SDLK_BACKSPACE, kCtrl, 0x0E7F},
        {"Shift-Backspace", SDLK_BACKSPACE, kShift, 0x0E08},
        {"Tab", SDLK_TAB, kNone, 0x0F09},
        {"Shift-Tab", SDLK_TAB, kShift, 0x0F00},
        {"Shift-Space", SDLK_SPACE, kShift, 0x3920},
        {"Ctrl-Esc", SDLK_ESCAPE, kCtrl, 0x011B},
        {"Ctrl-Left", SDLK_LEFT, kCtrl, 0x7300},
        {"Ctrl-Right", SDLK_RIGHT, kCtrl, 0x7400},
        {"Ctrl-Home", SDLK_HOME, kCtrl, 0x7700},
        {"Ctrl-End", SDLK_END, kCtrl, 0x7500},
        {"Ctrl-PgUp", SDLK_PAGEUP, kCtrl, 0x8400},
        {"Ctrl-PgDn", SDLK_PAGEDOWN, kCtrl, 0x7600},
        {"PgUp", SDLK_PAGEUP, kNone, 0x4900},
        {"PgDn", SDLK_PAGEDOWN, kNone, 0x5100},
        {"Ins", SDLK_INSERT, kNone, 0x5200},
        {"Shift-Up (grey key)", SDLK_UP, kShift, 0x4800},
        {"keypad 8 with Num Lock", SDLK_KP_8, KMOD_NUM, 0x4838},
        {"keypad 8 without Num Lock", SDLK_KP_8, kNone, 0x4800},
        {"Shift-keypad 8", SDLK_KP_8, kShift, 0x4838},
        {"Ctrl-keypad 4", SDLK_KP_4, kCtrl, 0x7300},
        {"keypad 5 without Num Lock", SDLK_KP_5, kNone, 0},
        {"keypad minus", SDLK_KP_MINUS, kNone, 0x4A2D},
        {"minus", SDLK_MINUS, kNone, 0x0C2D},
        {"underscore", SDLK_MINUS, kShift, 0x0C5F},
        {"Alt-equals", SDLK_EQUALS, kAlt, 0x8300},
        {"backslash", SDLK_BACKSLASH, kNone, 0x2B5C},
        {"Ctrl-[", SDLK_LEFTBRACKET, kCtrl, 0x1A1B},
        {"question mark", SDLK_SLASH, kShift, 0x353F},
        {"double quote", SDLK_QUOTE, kShift, 0x2822},
        {"a key the PC lacks", SDLK_PRINTSCREEN, kNone, 0},
    };
    expectCodes(kCombos, std::size(kCombos));
}

// A single letter keeps its case, so "l" and "L" give different codes, while key names such as
// "F3" and "Enter" may be written either way. With both ctrl and shift, ctrl decides:
// "ctrl-shift-l" is 0x260C, the code of Ctrl-L.
TEST(KeyboardCodes, ScriptNamesSpellTheSameCodes) {
    struct Named {
        const char* name;
        uint16_t code;
    };
    static const Named kNames[] = {
        {"l", 0x266C},       {"L", 0x264C},          {"7", 0x0837},     {"space", 0x3920},
        {"enter", 0x1C0D},   {"esc", 0x011B},        {"backspace", 0x0E08}, {"tab", 0x0F09},
        {"del", 0x5300},     {"ins", 0x5200},        {"home", 0x4700},  {"end", 0x4F00},
        {"pgup", 0x4900},    {"pgdn", 0x5100},       {"up", 0x4800},    {"down", 0x5000},
        {"left", 0x4B00},    {"right", 0x4D00},      {"f1", 0x3B00},    {"f10", 0x4400},
        {"alt-x", 0x2D00},   {"shift-f10", 0x5D00},  {"ctrl-t", 0x1414}, {"shift-tab", 0x0F00},
        {"ctrl-shift-l", 0x260C}, {"shift-a", 0x1E41}, {"F3", 0x3D00},  {"Enter", 0x1C0D},
        {"0x2D00", 0x2D00},  {"0x4838", 0x4838},     {"0XFFFE", 0xFFFE},
    };
    for (const Named& n : kNames) {
        auto code = keys::biosCodeForName(n.name);
        // Ends the test on a missing code, because the next line reads the optional's value.
        ASSERT_TRUE(code.has_value()) << n.name;
        EXPECT_EQ(hex(*code), hex(n.code)) << n.name;
    }
    // Refused are prefixes without a key, unknown names, and known keys in combinations that have
    // no code, such as "alt-enter" and "ctrl-1". A raw number needs one to four hex digits and
    // must not be 0, since 0 stands for no code.
    for (const char* bad : {"", "alt-", "ctrl-enterx", "f11", "alt-enter", "ctrl-1", "0x", "0x0",
                            "0x12345", "0xZZ", "minus", "shift-"}) {
        EXPECT_FALSE(keys::biosCodeForName(bad).has_value()) << bad;
    }
}

// Recording writes names that replay must turn back into the very same codes.
TEST(KeyboardCodes, EveryNamedCodeReadsBackThroughItsName) {
    static const uint16_t kMods[] = {kNone, kShift, kCtrl, kAlt, KMOD_CAPS, kShift | kCtrl};
    int named = 0;
    // SDL symbols below 0x80 are the ASCII values of the keys. Arrows and function keys lie far
    // above, so this loop does not reach them; F10 is checked separately below.
    for (SDL_Keycode sym = 0; sym < 0x80; ++sym) {
        for (uint16_t mods : kMods) {
            uint16_t code = keys::biosCodeFor(sym, mods);
            if (!code) continue;
            auto name = keys::nameForBiosCode(code);
            // A code without a name is no error here: '-' is such a key, and a recording writes
            // its number instead.
            if (!name) continue;
            ++named;
            // Compares codes and not presses, because different presses can share a code: Ctrl-L
            // and Ctrl-Shift-L both give 0x260C, and one name serves for both.
            EXPECT_EQ(keys::biosCodeForName(*name).value_or(0), code) << *name;
        }
    }
    EXPECT_EQ(keys::nameForBiosCode(0x1E41).value_or(""), "A");
    EXPECT_EQ(keys::nameForBiosCode(0x2D00).value_or(""), "alt-x");
    EXPECT_EQ(keys::nameForBiosCode(0x4400).value_or(""), "f10");
    EXPECT_FALSE(keys::nameForBiosCode(0x0C2D).has_value());  // '-' is typed, not named
    // Guards against an empty pass: if no code had a name, the loop would skip each check and
    // still succeed. The count is of presses, so a shared code counts more than once.
    EXPECT_GT(named, 100);
}

TEST(KeyboardCodes, TypedCharactersUseTheirUsKeys) {
    // The bound 0x7E lets the last increment reach 0x7F, which still fits a signed char, so the
    // loop ends.
    for (char c = 0x20; c <= 0x7E; ++c) {
        auto code = keys::biosCodeForCharacter(c);
        ASSERT_TRUE(code.has_value()) << c;
        EXPECT_EQ(*code & 0xFF, static_cast<unsigned char>(c)) << c;
    }
    struct Typed {
        char c;
        uint16_t code;
    };
    // The loop above checks the character byte; this table checks the scan codes too. Characters
    // on one key share theirs, as '1' (0x0231) and '!' (0x0221) do, and '*' is Shift-8 on the main
    // keys, not the keypad key.
    static const Typed kScans[] = {
        {' ', 0x3920}, {'a', 0x1E61}, {'Q', 0x1051}, {'1', 0x0231}, {'!', 0x0221},
        {')', 0x0B29}, {'-', 0x0C2D}, {'+', 0x0D2B}, {'{', 0x1A7B}, {']', 0x1B5D},
        {':', 0x273A}, {'\'', 0x2827}, {'~', 0x297E}, {'|', 0x2B7C}, {'<', 0x333C},
        {'.', 0x342E}, {'?', 0x353F}, {'*', 0x092A}, {'/', 0x352F},
    };
    // A missing code shows up as "0000" in the comparison and does not stop the test.
    for (const Typed& t : kScans)
        EXPECT_EQ(hex(keys::biosCodeForCharacter(t.c).value_or(0)), hex(t.code)) << t.c;
    // Tab has a code under its name "tab", but it is not a printable character and is refused
    // here, as are bytes above ASCII such as 0x80.
    EXPECT_FALSE(keys::biosCodeForCharacter('\t').has_value());
    EXPECT_FALSE(keys::biosCodeForCharacter('\x80').has_value());
}

}  // namespace
