// What the window's status strip shows: the tool or dialog in use, the drawing
// settings, the pointer, the scene's size and what a caller waits for it, and
// the file name.
#pragma once

#include <cstdint>
#include <string>

#include "platform/host/status_strip.h"

namespace app {

// The settings a tool draws with, as the main loop last saw them between
// commands (a dialog's own settings never show).
struct DrawingSettings {
    int colour = 15, fillColour = 15, borderColour = 1;
    uint8_t fillRows[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    int font = 0, fontSize = 1, direction = 0;
    int writeMode = 0;
};

// Seconds a caller at `bps` waits for `bytes` (ten bits a byte), one decimal.
std::string transferTime(int64_t bytes, int bps);

// Builds the strip's content from the given values (the pure part, for tests).
struct StatusValues {
    std::string activity;
    DrawingSettings settings;
    int x = 0, y = 0;
    int32_t records = 0;
    int64_t bytes = 0;
    std::string fileName;
    bool changed = false;
};
void describeStatus(const StatusValues& values, display::strip::Content& content);

// Installs the strip's provider.
void startStatusStrip();
// Between commands: takes the drawing settings and, when the scene changed,
// its size as a .RIP file.
void sampleStatus();

}  // namespace app
