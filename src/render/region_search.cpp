#include "render/region_search.h"

#include <cstring>
#include <optional>

#include "platform/bgi/ega_adapter.h"
#include "render/redraw.h"
#include "render/render_state.h"

namespace render {

namespace {

// The region's rows as they stood after the last record that changed them.
class RegionWatch {
public:
    explicit RegionWatch(const bgi::Rect& area)
        : area_(area), width_(static_cast<size_t>(area.x1 - area.x0 + 1)) {
        // What cleardevice leaves: colour 0 everywhere.
        kept_.assign(width_ * static_cast<size_t>(area.y1 - area.y0 + 1), 0);
    }

    // Whether any pixel differs from the kept rows; they are brought up to date.
    // A record that drew nothing at all leaves the adapter's change count.
    bool changed() {
        if (ega::changeCount() == seenChanges_) return false;
        seenChanges_ = ega::changeCount();
        const uint8_t* page = ega::pagePixels(ega::activePage());
        bool differs = false;
        uint8_t* kept = kept_.data();
        for (int y = area_.y0; y <= area_.y1; ++y, kept += width_) {
            const uint8_t* row = page + static_cast<size_t>(y) * ega::kWidth + area_.x0;
            if (std::memcmp(row, kept, width_) != 0) {
                std::memcpy(kept, row, width_);
                differs = true;
            }
        }
        return differs;
    }

private:
    const bgi::Rect area_;
    const size_t width_;
    std::vector<uint8_t> kept_;
    uint64_t seenChanges_ = ega::changeCount() - 1;  // the cleared screen is compared once
};

}  // namespace

std::vector<int32_t> recordsDrawingIn(int left, int top, int right, int bottom) {
    std::vector<int32_t> found;
    const std::optional<bgi::Rect> area = captureArea(left, top, right, bottom);
    if (!area) return found;
    RegionWatch watch(*area);
    redrawWatching([&](int32_t n) {
        if (watch.changed()) found.push_back(n);
    });
    return found;
}

}  // namespace render
