/*
 * Polls the mouse in loops until a click or a move, and paints the pointer's position in a small
 * panel. Every pass calls readStatus before it looks at the buttons and position. The readout
 * switch is held both by the mouse and by readoutShown, so a Space toggle writes both. The readout
 * origin changes only the numbers printed; the points handed back to callers are not shifted.
 */
#include "toolkit/pointer_waits.h"

#include <cstdio>

#include "platform/bgi/graphics.h"
#include "platform/host/key_codes.h"
#include "platform/host/keyboard.h"
#include "toolkit/screen_objects.h"

namespace toolkit {

int16_t readoutShown = 0;

namespace {

constexpr int kReadoutRow = 42;
constexpr int kReadoutFirstCol = 66;
constexpr int kReadoutLastCol = 79;
constexpr int kReadoutTextCol = 67;

int16_t inverted(int16_t on) { return on ? 0 : 1; }

// Reads a waiting key, whatever it is; true when it was Space.
bool consumeKeyWasSpace() { return bios::bioskey(0) == keys::kSpace; }

}  // namespace

namespace {
int readoutOriginX = 0, readoutOriginY = 0;
}  // namespace

void setReadoutOrigin(int x, int y) {
    readoutOriginX = x;
    readoutOriginY = y;
}

void drawReadout(int x, int y) {
    // With the origin at (10, 20), the screen point (110, 70) reads X=100, Y= 50.
    x -= readoutOriginX;
    y -= readoutOriginY;
    Painter& p = painter();
    p.cellPanel(kReadoutRow, kReadoutFirstCol, kReadoutRow, kReadoutLastCol, {.bevel = true});
    char text[32];
    std::snprintf(text, sizeof text, "X=%3d  Y=%3d", x, y);
    p.textAt(kReadoutRow, kReadoutTextCol, bgi::WHITE, text);
}

int waitClick(int& x, int& y, bool readoutAllowed) {
    Mouse& m = mouse();
    int shownX = 0;
    int shownY = 0;
    for (;;) {
        m.readStatus();
        if (readoutAllowed) {
            // kbhit comes first because bioskey(0) would block until a key arrives.
            if (bios::kbhit() && consumeKeyWasSpace()) {
                readoutShown = inverted(m.readoutOn());
                m.setReadout(readoutShown);
            }
            // Redraws only when the pointer has left the point last shown, and hides it so that
            // the panel is not painted over it.
            if (m.readoutOn() && (m.x() != shownX || m.y() != shownY)) {
                m.hide();
                drawReadout(m.x(), m.y());
                m.show();
                shownX = m.x();
                shownY = m.y();
            }
        }
        if (m.buttons() == kLeftButton) {
            x = m.x();
            y = m.y();
            return kLeftButton;
        }
        if (m.buttons() == kRightButton) return kRightButton;
    }
}

int waitMoveOrClick(int& x, int& y) {
    Mouse& m = mouse();
    for (;;) {
        m.readStatus();
        if (m.buttons() == kLeftButton) {
            x = m.x();
            y = m.y();
            return kLeftButton;
        }
        if (m.buttons() == kRightButton) return kRightButton;
        // x and y carry the last known position in and the new one out; the buttons are tested
        // first, so a click wins over a move.
        if (m.x() != x || m.y() != y) {
            x = m.x();
            y = m.y();
            return 0;
        }
    }
}

void updateReadout(int x, int y) {
    Mouse& m = mouse();
    if (bios::kbhit()) {
        if (consumeKeyWasSpace()) {
            readoutShown = inverted(readoutShown);
            m.setReadout(readoutShown);
        }
    } else {
        // With no key waiting, the mouse's own switch is taken over, which picks up a toggle made
        // elsewhere.
        readoutShown = m.readoutOn();
    }
    if (!readoutShown) return;
    drawReadout(x, y);
}

}  // namespace toolkit
