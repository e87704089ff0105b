// The mouse, reached through the INT 33h driver. One instance for the program.
#pragma once

#include <cstdint>

#include "platform/host/mouse_driver.h"

namespace toolkit {

// Button words as the driver reports them; the editor compares whole words.
enum MouseButtons : int16_t {
    kNoButton = 0,
    kLeftButton = 1,
    kRightButton = 2,
    kBothButtons = 3,
};

class Mouse {
public:
    Mouse();
    ~Mouse();
    Mouse(const Mouse&) = delete;
    Mouse& operator=(const Mouse&) = delete;

    // Driver calls.
    void reset();
    void show();
    void hide();
    void readStatus();
    void readStatusTo(int16_t& buttonsOut, int16_t& xOut, int16_t& yOut);
    void setPosition(int x, int y);
    void clearButtonCounts();
    void setHorizontalRange(int min, int max);
    void setVerticalRange(int min, int max);

    // 1 when a driver answered and the pointer range suits the screen kind.
    int16_t init(int screenKind);
    // A key waiting, or a button down. Never removes the key.
    bool inputPending();
    void waitRelease();
    // The main loop's wait: a BIOS key code, Enter for a left click, Esc for a
    // right click, the raw button word for any other button state.
    int waitKeyOrClick();

    void setReadout(int16_t on) { readout_ = on; }
    int16_t readoutOn() const { return readout_; }

    int16_t present() const { return present_; }
    int16_t buttons() const { return buttons_; }
    // Wheel notches the last status read found: positive toward the user.
    int wheel() const { return wheel_; }
    int16_t x() const { return x_; }
    int16_t y() const { return y_; }
    int16_t xMin() const { return xMin_; }
    int16_t xMax() const { return xMax_; }
    int16_t yMin() const { return yMin_; }
    int16_t yMax() const { return yMax_; }
    bool constructed() const { return constructed_ != 0; }

private:
    void call(uint16_t function);
    int clickCode() const;

    int16_t present_ = 0;
    int16_t buttons_ = 0;
    int wheel_ = 0;
    int16_t x_ = 0;
    int16_t y_ = 0;
    int16_t xMin_ = 0;
    int16_t xMax_ = 0;
    int16_t yMin_ = 0;
    int16_t yMax_ = 0;
    int16_t constructed_ = 1;
    int16_t readout_ = 0;
    mousedrv::Registers regs_{};
};

// The mouse start-up found; the menu bar and the main loop read the last
// button state through it. Null until start-up sets it.
extern Mouse* currentMouse;

}  // namespace toolkit
