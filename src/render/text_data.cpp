#include "render/text_data.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <vector>

#include "platform/bgi/graphics.h"
#include "platform/bgi/saved_settings.h"
#include "platform/dos/settings.h"
#include "render/render_state.h"
#include "toolkit/message_box.h"
#include "platform/dos/strings.h"

namespace render {

namespace {

constexpr char kCtrlT = 0x14;
constexpr char kCtrlR = 0x12;
constexpr char kLineFeed = 0x0A;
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

void showTextData(const std::string& text) { TextDataWriter(text).run(); }

std::string withBbsName(const std::string& text) {
    if (text.find("@BBS@") == std::string::npos) return text;
    const std::optional<std::string> name = settings::bbsName();
    if (!name) return text;
    std::string result = text;
    dos::replaceFirstNoCase(result, "@BBS@", *name);
    return result;
}

}  // namespace render
