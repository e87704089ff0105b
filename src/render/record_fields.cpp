/*
 * Stateless readers that turn a record's parameter text into numbers, leaving MegaNums to the
 * scene decoders. The index n is not checked, so callers must keep it within parm.
 */
#include "render/record_fields.h"

#include "scene/meganum.h"

namespace render {

int16_t mega2(const CommandRecord& record, int n) { return scene::decodeMega2(record.parm[n]); }

uint32_t mega4(const CommandRecord& record, int n) { return scene::decodeMega4(record.parm[n]); }

int16_t decimalDigit(const CommandRecord& record, int n) {
    const std::string& text = record.parm[n];
    if (text.empty() || text[0] < '0' || text[0] > '9') return 0;
    return static_cast<int16_t>(text[0] - '0');
}

std::vector<int> pointList(const CommandRecord& record, int count) {
    const std::string& text = record.longText;
    // Division drops an incomplete last point: 10 characters hold 2.
    const int available = static_cast<int>(text.size() / 4);
    const int n = count < available ? count : available;
    std::vector<int> points;
    if (n <= 0) return points;
    points.reserve(2 * static_cast<std::size_t>(n) + 2);
    // k counts coordinates, not points: k = 3 reads characters 6 and 7, the second point's y.
    for (int k = 0; k < 2 * n; ++k) {
        const std::string_view digits = std::string_view(text).substr(2 * static_cast<std::size_t>(k), 2);
        points.push_back(scene::decodeMega2(digits));
    }
    return points;
}

}  // namespace render
