// The SDL2 window backend: shows the visual page, turns SDL events into BIOS
// keys and mouse driver input. host.cpp is its only user.
#pragma once

#include <cstdint>
#include <string>

#include "platform/host/host.h"

namespace display::window {

bool open(const host::WindowOptions& options, std::string* error);
void close();

// Handles every waiting SDL event; true when any arrived.
bool pumpEvents(host::InputObserver* observer);
// Presents when the picture or the pointer changed and `minIntervalMs` passed
// since the last frame.
void presentIfChanged(uint64_t nowMs, uint64_t minIntervalMs);

void setTitle(const std::string& title);
void hide();
void show();
bool closeRequested();

}  // namespace display::window
