/*
 * Emulates the mouse driver on one shared Driver state. Backends change it through the inject
 * functions, and the program reads and sets it through int33(), which takes the function number in
 * ax and overwrites the registers with results. The status and button functions poll the host
 * before they read, so input that arrives in that poll is already in the answer.
 */
#include "platform/host/mouse_driver.h"

#include <algorithm>
#include <utility>

#include "platform/bgi/ega_adapter.h"
#include "platform/host/host.h"

namespace mousedrv {

namespace {

constexpr int kButtons = 3;

struct ButtonLog {
    uint16_t count = 0;
    int x = 0, y = 0;  // where the last event of this kind happened
};

struct Driver {
    int x = 0, y = 0;
    uint16_t buttons = 0;  // bit 0 left, 1 right, 2 middle
    int wheel = 0;         // notches since the last status read
    // Starts hidden. Hides add up: after two of them from 0 the counter is -2, and it takes two
    // shows to bring the pointer back.
    int hideCounter = -1;  // visible at 0
    int xMin = 0, xMax = ega::kWidth - 1;
    int yMin = 0, yMax = ega::kHeight - 1;
    ButtonLog presses[kButtons];
    ButtonLog releases[kButtons];
};

Driver& driver() {
    static Driver d = [] {
        Driver fresh;
        fresh.x = ega::kWidth / 2;
        fresh.y = ega::kHeight / 2;
        return fresh;
    }();
    return d;
}

WarpHook warpHook = nullptr;

void clampIntoRange(Driver& d) {
    d.x = std::clamp(d.x, d.xMin, d.xMax);
    d.y = std::clamp(d.y, d.yMin, d.yMax);
}

// Also forgets held buttons, wheel notches, logs and ranges, and hides the pointer. The warp hook
// lies outside Driver and survives.
void reset(Registers& regs) {
    Driver& d = driver();
    d = Driver{};
    d.x = ega::kWidth / 2;
    d.y = ega::kHeight / 2;
    regs.ax = 0xFFFF;  // driver installed
    regs.bx = 2;       // two buttons
}

void readButtonLog(Registers& regs, ButtonLog* logs) {
    host::poll(host::PollSource::MouseCounters);
    Driver& d = driver();
    regs.ax = d.buttons;
    // bx names the button on entry and carries the count on return. A number out of range gets
    // zeros, though ax still holds the button bits.
    if (regs.bx >= kButtons) {
        regs.bx = regs.cx = regs.dx = 0;
        return;
    }
    ButtonLog& log = logs[regs.bx];
    regs.bx = log.count;
    regs.cx = static_cast<uint16_t>(log.x);
    regs.dx = static_cast<uint16_t>(log.y);
    // Reading clears the count, so the next call reports only newer events; the position stays.
    log.count = 0;
}

void setRange(int16_t a, int16_t b, int* lo, int* hi) {
    // The swap also keeps the lower limit at or below the upper one, which std::clamp requires.
    if (a > b) std::swap(a, b);  // drivers accept the limits in either order
    *lo = a;
    *hi = b;
    clampIntoRange(driver());
}

// The notches since the last read as BH's signed byte.
uint16_t takeWheel(Driver& d) {
    // What does not fit in a signed byte stays for the next read: 300 notches come out as 127, 127
    // and 46.
    const int notches = std::clamp(d.wheel, -128, 127);
    d.wheel -= notches;
    return static_cast<uint8_t>(static_cast<int8_t>(notches));
}

}  // namespace

void int33(Registers& regs) {
    Driver& d = driver();
    switch (regs.ax) {
        case 0:
            reset(regs);
            break;
        case 1:
            if (d.hideCounter < 0) ++d.hideCounter;  // never above "visible"
            break;
        case 2:
            --d.hideCounter;
            break;
        case 3:
            host::poll(host::PollSource::MouseStatus);
            // The button bits fill BL and the wheel byte BH, so one notch up (-1) with the left
            // button held gives 0xFF01.
            regs.bx = static_cast<uint16_t>(d.buttons | takeWheel(d) << 8);
            regs.cx = static_cast<uint16_t>(d.x);
            regs.dx = static_cast<uint16_t>(d.y);
            break;
        case 4:
            d.x = static_cast<int16_t>(regs.cx);
            d.y = static_cast<int16_t>(regs.dx);
            clampIntoRange(d);
            // The hook gets the position after clamping, so the real pointer goes where the driver
            // says it is.
            if (warpHook) warpHook(d.x, d.y);
            break;
        case 5:
            readButtonLog(regs, d.presses);
            break;
        case 6:
            readButtonLog(regs, d.releases);
            break;
        case 7:
            setRange(static_cast<int16_t>(regs.cx), static_cast<int16_t>(regs.dx), &d.xMin, &d.xMax);
            break;
        case 8:
            setRange(static_cast<int16_t>(regs.cx), static_cast<int16_t>(regs.dx), &d.yMin, &d.yMax);
            break;
        default:
            break;  // functions this program never calls
    }
}

PointerState pointerState() {
    const Driver& d = driver();
    return {d.x, d.y, d.hideCounter == 0};
}

uint16_t buttonState() { return driver().buttons; }

Range range() {
    const Driver& d = driver();
    return {d.xMin, d.yMin, d.xMax, d.yMax};
}

void injectMotion(int x, int y) {
    Driver& d = driver();
    d.x = x;
    d.y = y;
    clampIntoRange(d);
}

void injectButton(int button, bool down) {
    if (button < 0 || button >= kButtons) return;
    Driver& d = driver();
    uint16_t bit = static_cast<uint16_t>(1u << button);
    // Ignores a repeat of the present state, so the logs count changes and not repeated reports.
    if (((d.buttons & bit) != 0) == down) return;
    d.buttons = static_cast<uint16_t>(down ? d.buttons | bit : d.buttons & ~bit);
    ButtonLog& log = down ? d.presses[button] : d.releases[button];
    ++log.count;
    log.x = d.x;
    log.y = d.y;
}

void injectWheel(int notches) {
    Driver& d = driver();
    // Bounds what piles up while the program does not read the status.
    d.wheel = std::clamp(d.wheel + notches, -1000, 1000);
}

void setWarpHook(WarpHook hook) { warpHook = hook; }

}  // namespace mousedrv
