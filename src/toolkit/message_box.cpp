#include "toolkit/message_box.h"

#include <algorithm>
#include <vector>

#include "toolkit/key_wait.h"
#include "toolkit/screen_objects.h"

namespace toolkit {

namespace {

// The widest line the panel holds on the 80-column screen.
constexpr size_t kLineWidth = 72;

// The text cut at blanks into lines of at most kLineWidth (a longer word alone).
std::vector<std::string> wrapped(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (text.size() - start > kLineWidth) {
        size_t cut = text.rfind(' ', start + kLineWidth);
        if (cut == std::string::npos || cut <= start) cut = start + kLineWidth;
        lines.push_back(text.substr(start, cut - start));
        start = text[cut] == ' ' ? cut + 1 : cut;
    }
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

void messageBox(const std::string& text) {
    const std::vector<std::string> lines = wrapped(text);
    size_t widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, line.size());
    const int half = static_cast<int>(widest) / 2;
    const int top = 20 - static_cast<int>(lines.size() - 1) / 2;
    screen().saveScreen();
    painter().cellPanel(top, 37 - half, top + static_cast<int>(lines.size()) - 1, half + 41, {.bevel = true});
    for (size_t i = 0; i < lines.size(); ++i) painter().textAt(top + static_cast<int>(i), 39 - half, 15, lines[i]);
    waitForKey();
    screen().restoreScreen();
}

}  // namespace toolkit
