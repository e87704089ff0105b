/*
 * Converts a fill pattern between its eight row bytes and its text, both ways in the same bit
 * order, so what patternFileText writes parses back to the same rows. The parser walks the text
 * with one offset and stops at the first fault, leaving its reason in `problem`, which is not
 * touched on success.
 */
#include "tools/pattern_file.h"

namespace tools {

namespace {
constexpr char kSet = '#';
constexpr char kClear = '.';
constexpr size_t kRows = 8;
constexpr size_t kColumns = 8;
}  // namespace

std::string patternFileText(const PatternRows& rows) {
    std::string text;
    for (uint8_t row : rows) {
        // The high bit comes first: row 0xA1 gives "#.#....#".
        for (size_t col = 0; col < kColumns; ++col) text += (row & (0x80 >> col)) ? kSet : kClear;
        text += '\n';
    }
    return text;
}

std::optional<PatternRows> parsePatternFile(std::string_view text, std::string* problem) {
    PatternRows rows{};
    size_t at = 0;
    for (size_t r = 0; r < kRows; ++r) {
        const std::string line = "line " + std::to_string(r + 1);
        size_t end = text.find('\n', at);
        if (at >= text.size()) {
            *problem = "only " + std::to_string(r) + " lines, 8 wanted";
            return std::nullopt;
        }
        // The last line may lack its line feed: `at` then ends one past the text, which the check
        // after the loop accepts.
        if (end == std::string_view::npos) end = text.size();
        std::string_view row = text.substr(at, end - at);
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        if (row.size() != kColumns) {
            *problem = line + " is not 8 characters";
            return std::nullopt;
        }
        for (size_t col = 0; col < kColumns; ++col) {
            if (row[col] != kSet && row[col] != kClear) {
                *problem = line + " holds other characters than # and .";
                return std::nullopt;
            }
            if (row[col] == kSet) rows[r] = static_cast<uint8_t>(rows[r] | (0x80 >> col));
        }
        at = end + 1;
    }
    if (at < text.size()) {
        *problem = "more than 8 lines";
        return std::nullopt;
    }
    return rows;
}

}  // namespace tools
