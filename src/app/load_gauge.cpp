#include "app/load_gauge.h"

#include "platform/bgi/graphics.h"
#include "platform/host/host.h"

namespace app {

void ScreenGauge::update(uint64_t position, uint64_t length) {
    int right = gaugeRight(position, length);
    // The same bar again changes no pixel; only a longer one is drawn.
    if (right == drawnRight_) return;
    drawnRight_ = right;
    bgi::bar(224, 160, right, 167);
    host::keepAlive();
}

void ScreenGauge::finish() { bgi::cleardevice(); }

}  // namespace app
