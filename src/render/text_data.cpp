#include "render/text_data.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <vector>

#include "platform/bgi/graphics.h"
#include "platform/bgi/saved_settings.h"
#include "platform/dos/settings.h"
#include "render/ansi_sequences.h"
#include "render/render_state.h"
#include "render/scene_viewport.h"
#include "toolkit/message_box.h"
#include "platform/dos/strings.h"

namespace render {

namespace {

constexpr char kCtrlT = 0x14;
constexpr char kCtrlR = 0x12;
constexpr char kLineFeed = 0x0A;
constexpr char kFormFeed = 0x0C;
constexpr char kCarriageReturn = 0x0D;
constexpr char kEscape = 0x1B;
constexpr char kDelete = 0x7F;

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool equalsNoCase(const std::string& a, const char* b) {
    std::size_t k = 0;
    for (; k < a.size() && b[k]; ++k)
        if (std::toupper(static_cast<unsigned char>(a[k])) != std::toupper(static_cast<unsigned char>(b[k])))
            return false;
    return k == a.size() && b[k] == 0;
}

class TextDataWriter {
public:
    explicit TextDataWriter(const std::string& text)
        : text_(text.substr(0, text.find('\0'))),
          charWidth_(bgi::textwidth("H")),
          lineHeight_(bgi::textheight("H")) {}

    void run() {
        while (at_ < text_.size()) {
            actOnCodes();
            if (at_ >= text_.size()) break;
            const char c = text_[at_];
            if (c == kEscape) {
                actOnEscape();
                continue;
            }
            if (c == kFormFeed) {
                clearWindow();
                ++at_;
                continue;
            }
            if (c == kCarriageReturn) {
                window().cursorX = 0;
                ++at_;
                continue;
            }
            if (c != kLineFeed && static_cast<unsigned char>(c) < 0x20) {
                ++at_;  // other control bytes draw nothing
                continue;
            }
            if (c == kLineFeed) {
                window().cursorX = 0;
                window().cursorY = static_cast<int16_t>(window().cursorY + lineHeight_);
                window().outputRow = static_cast<int16_t>(window().top + window().cursorY);
                scrollTest();
            } else {
                scrollTest();
                drawCharacter(c);
                window().outputRow = static_cast<int16_t>(window().top + window().cursorY);
            }
            window().cursorX = static_cast<int16_t>(window().cursorX + charWidth_ - 1);
            ++at_;
        }
    }

private:
    static TextWindow& window() { return textWindow(); }

    void actOnCodes() {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '@') {
                if (colourCode()) continue;
                if (wordMark_) {
                    // The unmatched token's closing "@" is an ordinary character.
                    wordMark_ = false;
                    return;
                }
                if (wordCode()) continue;
                wordMark_ = true;
                return;
            }
            if (c == kCtrlT) {
                removeCtrlT();
                continue;
            }
            if (c == kCtrlR) {
                removeCtrlR();
                continue;
            }
            return;
        }
    }

    bool colourCode() {
        if (at_ + 3 >= text_.size() || text_[at_ + 3] != '@') return false;
        const int high = hexDigitValue(text_[at_ + 1]);
        const int low = hexDigitValue(text_[at_ + 2]);
        if (high < 0 || low < 0) return false;
        bgi::setcolor(low);
        text_.erase(at_, 4);
        return true;
    }

    // Returns true when the token at the cursor was a code (and is removed).
    bool wordCode() {
        const std::size_t close = text_.find('@', at_ + 1);
        const std::size_t length = close == std::string::npos ? text_.size() - at_ : close - at_ + 1;
        const std::string token = text_.substr(at_, length);
        if (equalsNoCase(token, "@PAUSE@")) {
            toolkit::messageBox("@PAUSE@ found, Press a key to continue");
        } else if (equalsNoCase(token, "@CLS@") || equalsNoCase(token, "@NOPAUSE@")) {
            // Accepted and dropped: the window is not cleared.
        } else if (equalsNoCase(token, "@BBS@")) {
            if (!drawBbsName()) return false;
        } else {
            return false;
        }
        text_.erase(at_, length);
        return true;
    }

    bool drawBbsName() {
        const std::optional<std::string> name = settings::bbsName();
        if (!name) return false;
        bgi::outtextxy(window().left + window().cursorX, window().top + window().cursorY,
                       name->c_str());
        window().cursorX =
            static_cast<int16_t>(window().cursorX + (charWidth_ - 1) * static_cast<int>(name->size()));
        return true;
    }

    void removeCtrlT() {
        std::size_t length = 1;
        if (at_ + 1 < text_.size() && text_[at_ + 1] == '1') {
            length = 2;
            if (!(at_ + 3 < text_.size() && text_[at_ + 3] == ' ')) length = 3;
        }
        text_.erase(at_, std::min(length, text_.size() - at_));
    }

    void removeCtrlR() {
        std::size_t length = 1;
        if (at_ + 1 < text_.size()) {
            const unsigned char next = static_cast<unsigned char>(text_[at_ + 1]);
            if (next >= 0x30) length = 2 + (next - 0x30);
        }
        text_.erase(at_, std::min(length, text_.size() - at_));
    }

    void drawCharacter(char c) {
        const char glyph[2] = {c, 0};
        const int x = window().left + window().cursorX;
        const int y = window().top + window().cursorY;
        if (c != kDelete) {
            bgi::outtextxy(x, y, glyph);
            return;
        }
        const bgi::SavedSettings saved(bgi::SavedSettings::kText);
        bgi::settextjustify(bgi::CENTER_TEXT, bgi::CENTER_TEXT);
        bgi::outtextxy(x, y, glyph);
    }

    // An escape sequence acts (colours, cursor moves, erasing) and is dropped
    // whole, as a caller's ANSI terminal does; music and unknown sequences too.
    void actOnEscape() {
        const AnsiSequence sequence = readAnsiSequence(text_, at_);
        at_ += sequence.length;
        if (sequence.music) return;
        TextWindow& box = window();
        const int across = charWidth_ - 1, down = lineHeight_;
        switch (sequence.final) {
            case 'm':
                setGraphicRendition(sequence);
                break;
            case 'H':
            case 'f':
                box.cursorY = static_cast<int16_t>((ansiNumber(sequence, 0, 1) - 1) * down);
                box.cursorX = static_cast<int16_t>((ansiNumber(sequence, 1, 1) - 1) * across);
                break;
            case 'A':
                box.cursorY = static_cast<int16_t>(std::max(0, box.cursorY - ansiNumber(sequence, 0, 1) * down));
                break;
            case 'B':
                box.cursorY = static_cast<int16_t>(box.cursorY + ansiNumber(sequence, 0, 1) * down);
                break;
            case 'C':
                box.cursorX = static_cast<int16_t>(box.cursorX + ansiNumber(sequence, 0, 1) * across);
                break;
            case 'D':
                box.cursorX = static_cast<int16_t>(std::max(0, box.cursorX - ansiNumber(sequence, 0, 1) * across));
                break;
            case 's':
                box.savedCursorX = box.cursorX;
                box.savedCursorY = box.cursorY;
                break;
            case 'u':
                box.cursorX = box.savedCursorX;
                box.cursorY = box.savedCursorY;
                break;
            case 'J':
                eraseInDisplay(ansiNumber(sequence, 0, 0));
                break;
            case 'K':
                eraseLine(box.cursorX, box.right);
                break;
            default:
                break;  // an unknown sequence is dropped
        }
    }

    // ESC [ ... m: 0 plain light grey, 1 bright, 22 not bright, 30..37 the colour.
    void setGraphicRendition(const AnsiSequence& sequence) {
        TextWindow& box = window();
        int colour = bgi::getcolor();
        for (const int n : sequence.numbers) {
            if (n <= 0) {
                box.bright = false;
                colour = bgi::LIGHTGRAY;
            } else if (n == 1) {
                box.bright = true;
                colour |= 8;
            } else if (n == 22) {
                box.bright = false;
                colour &= 7;
            } else if (n >= 30 && n <= 37) {
                colour = egaColourOfAnsi(n - 30) | (box.bright ? 8 : 0);
            }
        }
        bgi::setcolor(colour);
    }

    // ESC [ J from the cursor to the end, ESC [ 1 J from the start to the cursor,
    // ESC [ 2 J all of the window (and the cursor home).
    void eraseInDisplay(int mode) {
        const TextWindow& box = window();
        const int lineTop = box.top + box.cursorY, lineBottom = lineTop + lineHeight_ - 1;
        if (mode == 2) {
            clearWindow();
        } else if (mode == 1) {
            eraseArea(box.left, box.top, box.right, lineTop - 1);
            eraseArea(box.left, lineTop, box.left + box.cursorX + charWidth_ - 2, lineBottom);
        } else {
            eraseLine(box.cursorX, box.right);
            eraseArea(box.left, lineBottom + 1, box.right, box.bottom);
        }
    }

    // The cursor's line from x (an offset in the window) to the window's right.
    void eraseLine(int fromX, int toRight) {
        const TextWindow& box = window();
        const int top = box.top + box.cursorY;
        eraseArea(box.left + fromX, top, toRight, top + lineHeight_ - 1);
    }

    // A form feed or ESC [ 2 J: the inside of the window cleared, the cursor home.
    void clearWindow() {
        TextWindow& box = window();
        eraseArea(box.left, box.top, box.right, box.bottom);
        box.cursorX = 0;
        box.cursorY = 0;
    }

    // Colour 0 over the rectangle, kept inside the window's text area (the box
    // from its left and top up to, not including, its right and bottom).
    static void eraseArea(int left, int top, int right, int bottom) {
        const TextWindow& box = window();
        left = std::max(left, static_cast<int>(box.left));
        top = std::max(top, static_cast<int>(box.top));
        right = std::min(right, box.right - 1);
        bottom = std::min(bottom, box.bottom - 1);
        if (left > right || top > bottom) return;
        bgi::fillsettingstype fill;
        bgi::getfillsettings(&fill);
        char pattern[8];
        bgi::getfillpattern(pattern);
        bgi::setfillstyle(bgi::SOLID_FILL, 0);
        bgi::bar(left, top, right, bottom);
        if (fill.pattern == bgi::USER_FILL)
            bgi::setfillpattern(pattern, fill.color);
        else
            bgi::setfillstyle(fill.pattern, fill.color);
    }

    // When the last output row is within two lines of the bottom, the window's
    // contents move up one line, strip by strip through the clipboard. Only the
    // last strip that reaches the screen has to pass through it (the clipboard
    // holds that one afterwards); the others move straight on the page, unless a
    // strip is too big for an image and the clipboard's old contents get drawn.
    void scrollTest() {
        const TextWindow& box = window();
        const int h = lineHeight_;
        if (box.outputRow <= box.bottom - 2 * h) return;
        const int left = box.left + 1, right = box.right - 1;
        const std::vector<std::optional<bgi::Rect>> strips = scrollStrips(box, h);
        bool direct = true;
        std::size_t last = strips.size();
        for (std::size_t i = 0; i < strips.size(); ++i) {
            if (!strips[i]) continue;
            last = i;
            const bgi::Rect& a = *strips[i];
            if (bgi::imagesize(a.x0, a.y0, a.x1, a.y1) == 0xFFFF) direct = false;
        }
        int top = box.top + h + 1;
        for (std::size_t i = 0; i < strips.size(); ++i, top += h) {
            const std::optional<bgi::Rect>& a = strips[i];
            if (direct && i != last) {
                if (a) bgi::moveimage(a->x0, a->y0, a->x1, a->y1, left, top - h);
            } else if (captureToClipboard(left, top, right, std::min(top + h, box.bottom - 1))) {
                bgi::putimage(left, top - h, clipboardImage(), bgi::COPY_PUT, kClipboardImageBytes);
            }
        }
        window().cursorY = static_cast<int16_t>(window().cursorY - h);
    }

    // The strips of one scroll, each h + 1 rows from the second line down, as
    // much of each as a capture takes.
    static std::vector<std::optional<bgi::Rect>> scrollStrips(const TextWindow& box, int h) {
        std::vector<std::optional<bgi::Rect>> strips;
        for (int top = box.top + h + 1; top < box.bottom - 1; top += h)
            strips.push_back(captureArea(box.left + 1, top, box.right - 1, std::min(top + h, box.bottom - 1)));
        return strips;
    }

    std::string text_;
    std::size_t at_ = 0;
    const int charWidth_;
    const int lineHeight_;
    bool wordMark_ = false;
};

}  // namespace

void showTextData(const std::string& text) {
    // The text window lies in screen coordinates, whatever viewport the scene set.
    const OnWholeScreen screen;
    TextDataWriter(text).run();
}

std::string withBbsName(const std::string& text) {
    if (text.find("@BBS@") == std::string::npos) return text;
    const std::optional<std::string> name = settings::bbsName();
    if (!name) return text;
    std::string result = text;
    dos::replaceFirstNoCase(result, "@BBS@", *name);
    return result;
}

}  // namespace render
