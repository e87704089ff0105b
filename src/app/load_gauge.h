// The progress gauge of the load box, drawn by the reader while it reads.
#pragma once

#include <cstdint>

#include "rip/rip_reader.h"

namespace app {

// Right edge of the gauge bar: 220 plus 200 times the part of the file read.
// An empty file has nothing left to read, so its gauge is full.
inline int gaugeRight(uint64_t position, uint64_t length) {
    if (length == 0) return 420;
    return static_cast<int>(static_cast<double>(position) / static_cast<double>(length) * 200.0 + 220.0);
}

// Fills (224, 160)-(x, 167) with bar in the current fill settings (the load box
// leaves solid red) as reading goes on, and clears the screen at the end.
class ScreenGauge : public rip::ReadProgress {
public:
    void update(uint64_t position, uint64_t length) override;
    void finish() override;

private:
    int drawnRight_ = -1;
};

}  // namespace app
