// Small string helpers shared by the dialogs, the reader, the writer and the
// descriptions. Texts are byte strings; letters compare without regard to case
// only for A..Z / a..z, as the DOS C library did.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dos {

constexpr size_t kNotFound = std::string::npos;

// Position of the first place in text where needle begins, or kNotFound. An
// empty text gives kNotFound; an empty needle matches at 0 of a non-empty text.
size_t findText(std::string_view needle, std::string_view text);
size_t findTextNoCase(std::string_view needle, std::string_view text);

// Non-overlapping occurrences of needle, counted from the start. An empty
// needle occurs nowhere (it would otherwise match forever at the same place).
int countText(std::string_view needle, std::string_view text);

// Removes the first occurrence of needle (without regard to case); false, and
// text unchanged, when there is none.
bool removeFirstNoCase(std::string_view needle, std::string& text);

// Inserts piece at position; a position past the end appends.
std::string& insertText(std::string_view piece, std::string& buffer, size_t position);

// Replaces the first needle (without regard to case) by replacement; false,
// and text unchanged, when there is none.
bool replaceFirstNoCase(std::string& text, std::string_view needle, std::string_view replacement);

// count bytes of text from start, ending early at the first zero byte of that
// stretch or at the end of text.
std::string copySubstring(std::string_view text, size_t start, size_t count);

// Text without its trailing blanks, tabs, line feeds, vertical tabs, form
// feeds and carriage returns. Inline: it runs for every parameter of every
// stored command.
inline std::string_view trimmedRight(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || (text[end - 1] >= '\t' && text[end - 1] <= '\r'))) --end;
    return text.substr(0, end);
}

// trimmedRight in place.
inline std::string& trimRight(std::string& text) {
    text.resize(trimmedRight(text).size());
    return text;
}

// count times: every character moves one place left, the first is lost and
// the last place becomes a blank; the length stays.
std::string& shiftLeft(std::string& text, int count);

template <class Word>
void swapWords(Word& a, Word& b) {
    Word t = a;
    a = b;
    b = t;
}

}  // namespace dos
