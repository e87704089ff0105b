/*
 * Searches, counts and edits byte strings. Both searches share one scanning loop and differ only
 * in how they compare two characters. Counting, removing and replacing are built on those
 * searches, and the editing functions change the caller's string in place.
 */
#include "platform/dos/strings.h"

namespace dos {

namespace {
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

template <class Same>
size_t findWith(std::string_view needle, std::string_view text, Same same) {
    // Tested on its own because an empty needle would pass the size test below; in a non-empty
    // text the loop then matches it at 0.
    if (text.empty()) return kNotFound;
    if (needle.size() > text.size()) return kNotFound;
    for (size_t at = 0; at + needle.size() <= text.size(); ++at) {
        size_t i = 0;
        while (i < needle.size() && same(needle[i], text[at + i])) ++i;
        if (i == needle.size()) return at;
    }
    return kNotFound;
}
}  // namespace

size_t findText(std::string_view needle, std::string_view text) {
    return findWith(needle, text, [](char a, char b) { return a == b; });
}

size_t findTextNoCase(std::string_view needle, std::string_view text) {
    return findWith(needle, text, [](char a, char b) { return lowerAscii(a) == lowerAscii(b); });
}

int countText(std::string_view needle, std::string_view text) {
    if (needle.empty()) return 0;
    int count = 0;
    size_t from = 0;
    for (;;) {
        // The search sees only the rest of the text, so its result is relative to from. For "aa"
        // in "aaaa" it finds 0 twice, from goes to 2 and then 4, and the empty rest ends the count
        // at 2.
        size_t at = findText(needle, text.substr(from));
        if (at == kNotFound) return count;
        ++count;
        from += at + needle.size();
    }
}

bool removeFirstNoCase(std::string_view needle, std::string& text) {
    size_t at = findTextNoCase(needle, text);
    if (at == kNotFound) return false;
    text.erase(at, needle.size());
    return true;
}

std::string& insertText(std::string_view piece, std::string& buffer, size_t position) {
    buffer.insert(position < buffer.size() ? position : buffer.size(), piece);
    return buffer;
}

bool replaceFirstNoCase(std::string& text, std::string_view needle, std::string_view replacement) {
    size_t at = findTextNoCase(needle, text);
    if (at == kNotFound) return false;
    // This repeats the search above on the unchanged text, so it takes out the match found at the
    // same position.
    removeFirstNoCase(needle, text);
    insertText(replacement, text, at);
    return true;
}

std::string copySubstring(std::string_view text, size_t start, size_t count) {
    // substr throws when start lies past the end, so that case is answered first.
    if (start >= text.size()) return {};
    std::string_view piece = text.substr(start, count);
    size_t zero = piece.find('\0');
    return std::string(zero == std::string_view::npos ? piece : piece.substr(0, zero));
}

std::string& shiftLeft(std::string& text, int count) {
    if (text.empty() || count <= 0) return text;
    // Capped at the length: a count of 5 on "abc" erases three characters and appends three
    // blanks.
    size_t n = static_cast<size_t>(count) < text.size() ? static_cast<size_t>(count) : text.size();
    text.erase(0, n);
    text.append(n, ' ');
    return text;
}

}  // namespace dos
