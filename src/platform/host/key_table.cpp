/*
 * Translates key presses, script names and typed characters into 16-bit BIOS key codes, and codes
 * back into names, from one list of rows. keyRows() builds that list on first use. The keypad
 * digits have a small table of their own, which refers back to the rows for their cursor keys.
 * codeOfRow() picks one of a row's four codes by the modifiers, so presses, names and the reverse
 * map agree. A code of 0 stands for a combination that gives no key.
 */
#include "platform/host/key_table.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <vector>

namespace keys {

namespace {

// One key of the main block: its codes alone and with Shift, Ctrl, Alt (0 = none).
struct KeyRow {
    SDL_Keycode sym;
    std::string name;  // empty when scripts reach it only through `type`
    uint16_t plain, shift, ctrl, alt;
    bool letter;  // Caps Lock swaps plain and Shift
};

// The character must fit in the low byte, or it would spill into the scan code: code(0x26, 'l') is
// 0x266C.
constexpr uint16_t code(int scan, int ch) { return static_cast<uint16_t>((scan << 8) | ch); }

// The Ctrl code counts from 1 for a, and the upper-case character is 0x20 below the lower-case
// one. For l, i is 11 and the scan code 0x26, which gives 0x266C, 0x264C, 0x260C and 0x2600.
void addLetters(std::vector<KeyRow>& rows) {
    // US-layout scan codes of a..z.
    static const uint8_t kScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                      0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                      0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
    for (int i = 0; i < 26; ++i) {
        char c = static_cast<char>('a' + i);
        int s = kScan[i];
        rows.push_back({SDLK_a + i, std::string(1, c), code(s, c), code(s, c - 0x20),
                        code(s, i + 1), code(s, 0), true});
    }
}

// Follows the order on the keyboard, 1 to 9 and then 0, so the 0 key gets i = 9, scan code 0x0B
// and Alt code 0x8100.
void addDigits(std::vector<KeyRow>& rows) {
    static const char kShifted[] = "!@#$%^&*()";  // above 1..9, 0
    for (int i = 0; i < 10; ++i) {
        char c = i == 9 ? '0' : static_cast<char>('1' + i);
        int s = 0x02 + i;
        // Of the digits, only 2 and 6 have a Ctrl code. Ctrl-2 is 0x0300, which has character 0
        // but is still a key because its scan code is not 0.
        uint16_t ctrl = c == '2' ? code(0x03, 0x00) : c == '6' ? code(0x07, 0x1E) : 0;
        rows.push_back({SDLK_0 + (c - '0'), std::string(1, c), code(s, c), code(s, kShifted[i]),
                        ctrl, code(0x78 + i, 0), false});
    }
}

void addPunctuation(std::vector<KeyRow>& rows) {
    struct P {
        SDL_Keycode sym;
        int scan;
        char plain, shifted;
        uint16_t ctrl, alt;
    };
    static const P kKeys[] = {
        {SDLK_MINUS, 0x0C, '-', '_', code(0x0C, 0x1F), code(0x82, 0)},
        {SDLK_EQUALS, 0x0D, '=', '+', 0, code(0x83, 0)},
        {SDLK_LEFTBRACKET, 0x1A, '[', '{', code(0x1A, 0x1B), 0},
        {SDLK_RIGHTBRACKET, 0x1B, ']', '}', code(0x1B, 0x1D), 0},
        {SDLK_SEMICOLON, 0x27, ';', ':', 0, 0},
        {SDLK_QUOTE, 0x28, '\'', '"', 0, 0},
        {SDLK_BACKQUOTE, 0x29, '`', '~', 0, 0},
        {SDLK_BACKSLASH, 0x2B, '\\', '|', code(0x2B, 0x1C), 0},
        {SDLK_COMMA, 0x33, ',', '<', 0, 0},
        {SDLK_PERIOD, 0x34, '.', '>', 0, 0},
        {SDLK_SLASH, 0x35, '/', '?', 0, 0},
    };
    // The empty name keeps these keys out of biosCodeForName() and nameForBiosCode();
    // biosCodeForCharacter() still finds them by their characters.
    for (const P& p : kKeys)
        rows.push_back({p.sym, "", code(p.scan, p.plain), code(p.scan, p.shifted), p.ctrl, p.alt,
                        false});
}

void addControlKeys(std::vector<KeyRow>& rows) {
    // Alt-Space differs between BIOSes; most AT BIOSes give the plain code.
    rows.push_back({SDLK_SPACE, "space", 0x3920, 0x3920, 0x3920, 0x3920, false});
    rows.push_back({SDLK_RETURN, "enter", 0x1C0D, 0x1C0D, 0x1C0A, 0, false});
    rows.push_back({SDLK_ESCAPE, "esc", 0x011B, 0x011B, 0x011B, 0, false});
    rows.push_back({SDLK_BACKSPACE, "backspace", 0x0E08, 0x0E08, 0x0E7F, 0, false});
    rows.push_back({SDLK_TAB, "tab", 0x0F09, 0x0F00, 0, 0, false});
    // Each modifier has its own run of ten scan codes. For F3, i is 2, which gives 0x3D00 alone,
    // 0x5600 with Shift, 0x6000 with Ctrl and 0x6A00 with Alt. F11 and F12 get no row, so they
    // yield 0.
    for (int i = 0; i < 10; ++i) {
        rows.push_back({SDLK_F1 + i, "f" + std::to_string(i + 1), code(0x3B + i, 0),
                        code(0x54 + i, 0), code(0x5E + i, 0), code(0x68 + i, 0), false});
    }
    // The grey cursor block: Shift changes nothing, Ctrl has codes for some.
    struct N {
        SDL_Keycode sym;
        const char* name;
        uint16_t plain, ctrl;
    };
    static const N kNav[] = {
        {SDLK_UP, "up", 0x4800, 0},         {SDLK_DOWN, "down", 0x5000, 0},
        {SDLK_LEFT, "left", 0x4B00, 0x7300}, {SDLK_RIGHT, "right", 0x4D00, 0x7400},
        {SDLK_HOME, "home", 0x4700, 0x7700}, {SDLK_END, "end", 0x4F00, 0x7500},
        {SDLK_PAGEUP, "pgup", 0x4900, 0x8400}, {SDLK_PAGEDOWN, "pgdn", 0x5100, 0x7600},
        {SDLK_INSERT, "ins", 0x5200, 0},     {SDLK_DELETE, "del", 0x5300, 0},
    };
    for (const N& n : kNav) rows.push_back({n.sym, n.name, n.plain, n.plain, n.ctrl, 0, false});
}

void addKeypadOperators(std::vector<KeyRow>& rows) {
    // The keypad Enter and / come out as their main-block codes through INT 16h AH=00h.
    rows.push_back({SDLK_KP_ENTER, "", 0x1C0D, 0x1C0D, 0x1C0A, 0, false});
    rows.push_back({SDLK_KP_DIVIDE, "", 0x352F, 0x352F, 0, 0, false});
    rows.push_back({SDLK_KP_MULTIPLY, "", 0x372A, 0x372A, 0, 0, false});
    rows.push_back({SDLK_KP_MINUS, "", 0x4A2D, 0x4A2D, 0, 0, false});
    rows.push_back({SDLK_KP_PLUS, "", 0x4E2B, 0x4E2B, 0, 0, false});
}

// The rows are built once, on the first call, and never change afterwards, so the pointers
// findRow() hands out stay valid. The main block goes in before the keypad, and searches that stop
// at the first match depend on that order.
const std::vector<KeyRow>& keyRows() {
    static const std::vector<KeyRow> rows = [] {
        std::vector<KeyRow> r;
        addLetters(r);
        addDigits(r);
        addPunctuation(r);
        addControlKeys(r);
        addKeypadOperators(r);
        return r;
    }();
    return rows;
}

// Keypad digit keys: with Num Lock (or Shift without it) they type their digit,
// otherwise they act as the cursor key printed on them.
struct KeypadKey {
    SDL_Keycode sym;
    uint16_t digit;
    SDL_Keycode cursorKey;  // SDLK_UNKNOWN for keypad 5
};
constexpr KeypadKey kKeypad[] = {
    {SDLK_KP_7, 0x4737, SDLK_HOME},  {SDLK_KP_8, 0x4838, SDLK_UP},
    {SDLK_KP_9, 0x4939, SDLK_PAGEUP}, {SDLK_KP_4, 0x4B34, SDLK_LEFT},
    {SDLK_KP_5, 0x4C35, SDLK_UNKNOWN}, {SDLK_KP_6, 0x4D36, SDLK_RIGHT},
    {SDLK_KP_1, 0x4F31, SDLK_END},   {SDLK_KP_2, 0x5032, SDLK_DOWN},
    {SDLK_KP_3, 0x5133, SDLK_PAGEDOWN}, {SDLK_KP_0, 0x5230, SDLK_INSERT},
    {SDLK_KP_PERIOD, 0x532E, SDLK_DELETE},
};

// Returns null for a key without a row, which includes SDLK_UNKNOWN, the cursor key given for
// keypad 5.
const KeyRow* findRow(SDL_Keycode sym) {
    for (const KeyRow& row : keyRows())
        if (row.sym == sym) return &row;
    return nullptr;
}

// The first modifier found decides alone: Ctrl-Shift-L gives the Ctrl code, and Alt-Enter gives 0
// without falling back to plain Enter. Each KMOD mask covers the left and the right key.
uint16_t codeOfRow(const KeyRow& row, uint16_t mods) {
    // The BIOS looks at Alt first, then Ctrl, then Shift.
    if (mods & KMOD_ALT) return row.alt;
    if (mods & KMOD_CTRL) return row.ctrl;
    bool shifted = (mods & KMOD_SHIFT) != 0;
    // Caps Lock inverts Shift for letters only, so Shift-L with Caps Lock on gives 0x266C, while
    // Shift-1 still gives '!'.
    if (row.letter && (mods & KMOD_CAPS)) shifted = !shifted;
    return shifted ? row.shift : row.plain;
}

std::string lowerCase(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::optional<uint16_t> parseRawCode(const std::string& text) {
    // Allows one to four digits after 0x, so the value cannot exceed 0xFFFF and the cast below
    // loses nothing.
    if (text.size() < 3 || text.size() > 6 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
        return std::nullopt;
    for (size_t i = 2; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    unsigned long value = std::strtoul(text.c_str() + 2, nullptr, 16);
    if (value == 0) return std::nullopt;  // 0 reads as "no key" through bioskey(1)
    return static_cast<uint16_t>(value);
}

// Compares without regard to case and cuts the prefix off only if something follows it, so a bare
// "ctrl-" stays whole and then fails as an unknown name.
bool takePrefix(std::string& rest, const char* prefix) {
    std::string p(prefix);
    if (rest.size() <= p.size() || lowerCase(rest.substr(0, p.size())) != p) return false;
    rest.erase(0, p.size());
    return true;
}

}  // namespace

uint16_t biosCodeFor(SDL_Keycode sym, uint16_t mods) {
    for (const KeypadKey& k : kKeypad) {
        if (k.sym != sym) continue;
        // With Ctrl the key acts as its cursor key whatever Num Lock says: Ctrl with keypad 7
        // gives Ctrl-Home, 0x7700. With Alt, or on keypad 5, the result is 0.
        if (mods & (KMOD_ALT | KMOD_CTRL)) {
            const KeyRow* cursor = findRow(k.cursorKey);
            return cursor && !(mods & KMOD_ALT) ? cursor->ctrl : 0;
        }
        // Num Lock and Shift cancel each other: just one of them gives the digit, while both or
        // neither gives the cursor key.
        bool digits = ((mods & KMOD_NUM) != 0) != ((mods & KMOD_SHIFT) != 0);
        if (digits) return k.digit;
        const KeyRow* cursor = findRow(k.cursorKey);
        return cursor ? cursor->plain : 0;
    }
    const KeyRow* row = findRow(sym);
    return row ? codeOfRow(*row, mods) : 0;
}

std::optional<uint16_t> biosCodeForName(const std::string& name) {
    if (auto raw = parseRawCode(name)) return raw;
    std::string rest = name;
    uint16_t mods = 0;
    // Goes round until a pass removes nothing, so the prefixes may come in any order:
    // "alt-shift-f1" loses "alt-" in the first pass and "shift-" in the second.
    for (bool more = true; more;) {
        more = false;
        if (takePrefix(rest, "shift-")) mods |= KMOD_LSHIFT, more = true;
        if (takePrefix(rest, "ctrl-")) mods |= KMOD_LCTRL, more = true;
        if (takePrefix(rest, "alt-")) mods |= KMOD_LALT, more = true;
    }
    // Only a single capital implies Shift, so "L" is Shift-L but "F1" is plain F1. This must look
    // at the text before it is lower-cased for the search.
    if (rest.size() == 1 && std::isupper(static_cast<unsigned char>(rest[0]))) mods |= KMOD_LSHIFT;
    std::string wanted = lowerCase(rest);
    for (const KeyRow& row : keyRows()) {
        if (row.name.empty() || row.name != wanted) continue;
        uint16_t c = codeOfRow(row, mods);
        // The name is known but the combination has no code; returning 0 would hand the caller
        // something that reads as no key.
        if (c == 0) return std::nullopt;
        return c;
    }
    return std::nullopt;
}

std::optional<uint16_t> biosCodeForCharacter(char c) {
    // Where char is signed, bytes from 0x80 up are negative and fail the first test.
    if (c < 0x20 || c > 0x7E) return std::nullopt;
    for (const KeyRow& row : keyRows()) {
        // The keypad operators carry the same characters as main keys; leaving them out makes '-'
        // give 0x0C2D and not 0x4A2D.
        if (row.sym >= SDLK_KP_DIVIDE && row.sym <= SDLK_KP_PERIOD) continue;
        if ((row.plain & 0xFF) == static_cast<unsigned char>(c)) return row.plain;
        if ((row.shift & 0xFF) == static_cast<unsigned char>(c)) return row.shift;
    }
    return std::nullopt;
}

// The map is built on the first call by running each named row through codeOfRow() with no
// modifier, then Shift, Ctrl and Alt.
std::optional<std::string> nameForBiosCode(uint16_t wanted) {
    static const std::map<uint16_t, std::string> names = [] {
        std::map<uint16_t, std::string> m;
        struct Combo {
            uint16_t mods;
            const char* prefix;
        };
        // Plain first, so a code that Shift does not change gets the short name.
        static const Combo kCombos[] = {{0, ""},
                                        {KMOD_LSHIFT, "shift-"},
                                        {KMOD_LCTRL, "ctrl-"},
                                        {KMOD_LALT, "alt-"}};
        for (const Combo& combo : kCombos) {
            for (const KeyRow& row : keyRows()) {
                if (row.name.empty()) continue;
                uint16_t c = codeOfRow(row, combo.mods);
                // The first name for a code stays. Shift-Esc has the same code as Esc, so 0x011B
                // is called "esc".
                if (c == 0 || m.count(c)) continue;
                // Shifted letters are written as a capital, "L" and not "shift-l";
                // biosCodeForName() reads both as the same code.
                bool upperLetter = row.letter && combo.mods == KMOD_LSHIFT;
                m[c] = upperLetter ? std::string(1, static_cast<char>(std::toupper(row.name[0])))
                                   : combo.prefix + row.name;
            }
        }
        return m;
    }();
    auto it = names.find(wanted);
    if (it == names.end()) return std::nullopt;
    return it->second;
}

}  // namespace keys
