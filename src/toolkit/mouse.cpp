#include "toolkit/mouse.h"

#include "platform/host/key_codes.h"
#include "platform/host/keyboard.h"
#include "toolkit/graphics_screen.h"

namespace toolkit {

Mouse* currentMouse = nullptr;

namespace {

enum DriverFunction : uint16_t {
    kReset = 0,
    kShow = 1,
    kHide = 2,
    kStatus = 3,
    kSetPosition = 4,
    kPressData = 5,
    kReleaseData = 6,
    kHorizontalRange = 7,
    kVerticalRange = 8,
};

constexpr int kEnterCode = 0x1C0D;
constexpr int kStartX = 319;
constexpr int kStartY = 99;

struct PointerRange {
    int right, bottom;
};

// False for a kind the driver has no range for.
bool rangeForKind(int kind, PointerRange& range) {
    switch (kind) {
    case kVga640x480:
    case kMono640x480:
        range = {639, 479};
        return true;
    case kEga640x350:
        range = {639, 349};
        return true;
    case kEga640x200:
    case kCgaPage:
        range = {639, 199};
        return true;
    case kHerculesPage:
        range = {719, 347};
        return true;
    default:
        return false;
    }
}

}  // namespace

Mouse::Mouse() = default;

Mouse::~Mouse() { constructed_ = 0; }

void Mouse::call(uint16_t function) {
    regs_.ax = function;
    mousedrv::int33(regs_);
}

void Mouse::reset() {
    call(kReset);
    present_ = static_cast<int16_t>(regs_.ax);
}

void Mouse::show() { call(kShow); }
void Mouse::hide() { call(kHide); }

void Mouse::readStatus() {
    call(kStatus);
    // BL holds the buttons, BH the wheel's notches.
    buttons_ = static_cast<int16_t>(regs_.bx & 0xFF);
    wheel_ = static_cast<int8_t>(regs_.bx >> 8);
    x_ = static_cast<int16_t>(regs_.cx);
    y_ = static_cast<int16_t>(regs_.dx);
}

void Mouse::readStatusTo(int16_t& buttonsOut, int16_t& xOut, int16_t& yOut) {
    readStatus();
    buttonsOut = buttons_;
    xOut = x_;
    yOut = y_;
}

void Mouse::setPosition(int x, int y) {
    x_ = static_cast<int16_t>(x);
    y_ = static_cast<int16_t>(y);
    regs_.cx = static_cast<uint16_t>(x);
    regs_.dx = static_cast<uint16_t>(y);
    call(kSetPosition);
}

// Reading the press and release counters clears them, so a click that
// happened before this call is not seen later.
void Mouse::clearButtonCounts() {
    for (uint16_t function : {kPressData, kReleaseData}) {
        for (uint16_t button : {0, 1}) {
            regs_.bx = button;
            call(function);
        }
    }
    buttons_ = kNoButton;
}

void Mouse::setHorizontalRange(int min, int max) {
    xMin_ = static_cast<int16_t>(min);
    xMax_ = static_cast<int16_t>(max);
    regs_.cx = static_cast<uint16_t>(min);
    regs_.dx = static_cast<uint16_t>(max);
    call(kHorizontalRange);
}

void Mouse::setVerticalRange(int min, int max) {
    yMin_ = static_cast<int16_t>(min);
    yMax_ = static_cast<int16_t>(max);
    regs_.cx = static_cast<uint16_t>(min);
    regs_.dx = static_cast<uint16_t>(max);
    call(kVerticalRange);
}

int16_t Mouse::init(int screenKind) {
    reset();
    if (present_ == 0) return 0;
    PointerRange range{};
    if (!rangeForKind(screenKind, range)) return 0;
    setHorizontalRange(0, range.right);
    setVerticalRange(0, range.bottom);
    setPosition(kStartX, kStartY);
    return 1;
}

bool Mouse::inputPending() {
    if (bios::kbhit()) return true;
    readStatus();
    return buttons_ != kNoButton;
}

void Mouse::waitRelease() {
    readStatus();
    while (buttons_ != kNoButton) {
        clearButtonCounts();
        readStatus();
    }
}

int Mouse::clickCode() const {
    if (buttons_ == kRightButton) return keys::kEscape;
    if (buttons_ == kLeftButton) return kEnterCode;
    return buttons_;
}

// The status read that found a button down is the one acted on: reading the
// driver a second time could find a short click already released, and the
// click would be lost while the loop went on waiting for a key.
int Mouse::waitKeyOrClick() {
    clearButtonCounts();
    for (;;) {
        if (bios::kbhit()) {
            readStatus();
            return buttons_ != kNoButton ? clickCode() : bios::bioskey(0);
        }
        readStatus();
        if (buttons_ != kNoButton) return clickCode();
    }
}

}  // namespace toolkit
