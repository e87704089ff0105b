#include "tools/pointer_tracking.h"

#include <cstdio>

#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "toolkit/screen_objects.h"

namespace tools {

int16_t readoutShown = 0;

namespace {

constexpr int kSpaceKey = 0x3920;
constexpr unsigned kRepaintPauseMs = 10;

constexpr int kReadoutRow = 42;
constexpr int kReadoutFirstCol = 66;
constexpr int kReadoutLastCol = 79;
constexpr int kReadoutTextCol = 67;

int16_t inverted(int16_t on) { return on ? 0 : 1; }

// Reads a waiting key, whatever it is; true when it was Space.
bool consumeKeyWasSpace() { return bios::bioskey(0) == kSpaceKey; }

}  // namespace

void drawReadout(int x, int y) {
    toolkit::Painter& painter = toolkit::painter();
    painter.cellPanel(kReadoutRow, kReadoutFirstCol, kReadoutRow, kReadoutLastCol, 1, 0, 0, 0, 0);
    char text[32];
    std::snprintf(text, sizeof text, "X=%3d  Y=%3d", x, y);
    painter.textAt(kReadoutRow, kReadoutTextCol, bgi::WHITE, text);
}

int waitClick(int& x, int& y, bool readoutAllowed) {
    toolkit::Mouse& mouse = toolkit::mouse();
    int shownX = 0;
    int shownY = 0;
    for (;;) {
        mouse.readStatus();
        if (readoutAllowed) {
            if (bios::kbhit() && consumeKeyWasSpace()) {
                readoutShown = inverted(mouse.readoutOn());
                mouse.setReadout(readoutShown);
            }
            if (mouse.readoutOn() && (mouse.x() != shownX || mouse.y() != shownY)) {
                mouse.hide();
                drawReadout(mouse.x(), mouse.y());
                mouse.show();
                shownX = mouse.x();
                shownY = mouse.y();
            }
        }
        if (mouse.buttons() == toolkit::kLeftButton) {
            x = mouse.x();
            y = mouse.y();
            return toolkit::kLeftButton;
        }
        if (mouse.buttons() == toolkit::kRightButton) return toolkit::kRightButton;
    }
}

int waitMoveOrClick(int& x, int& y) {
    toolkit::Mouse& mouse = toolkit::mouse();
    for (;;) {
        mouse.readStatus();
        if (mouse.buttons() == toolkit::kLeftButton) {
            x = mouse.x();
            y = mouse.y();
            return toolkit::kLeftButton;
        }
        if (mouse.buttons() == toolkit::kRightButton) return toolkit::kRightButton;
        if (mouse.x() != x || mouse.y() != y) {
            x = mouse.x();
            y = mouse.y();
            return 0;
        }
    }
}

void updateReadout(int x, int y) {
    toolkit::Mouse& mouse = toolkit::mouse();
    if (bios::kbhit()) {
        if (consumeKeyWasSpace()) {
            readoutShown = inverted(readoutShown);
            mouse.setReadout(readoutShown);
        }
    } else {
        readoutShown = mouse.readoutOn();
    }
    if (!readoutShown) return;
    drawReadout(x, y);
}

int dragRectangle(int& x1, int& y1, int& x2, int& y2) {
    toolkit::Mouse& mouse = toolkit::mouse();
    toolkit::GraphicsScreen& screen = toolkit::screen();
    const int width = x2 - x1;
    const int height = y2 - y1;
    mouse.waitRelease();
    mouse.setPosition(x1, y1);
    int trackedX = x1;
    int trackedY = y1;
    int button = 0;
    for (;;) {
        updateReadout(x1, y1);
        mouse.show();
        button = waitMoveOrClick(trackedX, trackedY);
        if (button != 0) break;
        host::delay(kRepaintPauseMs);
        mouse.hide();
        screen.restoreScreen();
        x1 = trackedX;
        y1 = trackedY;
        x2 = x1 + width;
        y2 = y1 + height;
        bgi::rectangle(x1, y1, x2, y2);
    }
    mouse.hide();
    screen.restoreScreen();
    return button;
}

}  // namespace tools
