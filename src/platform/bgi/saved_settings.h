// The drawing settings as they stand, put back when the saver goes: for code
// that draws in settings of its own and must leave the caller's in force.
#pragma once

#include <cstdint>

#include "platform/bgi/graphics.h"

namespace bgi {

class SavedSettings {
public:
    // The parts kept and put back.
    enum Part : uint8_t {
        kText = 1,    // text style and justification
        kColour = 2,  // the drawing colour
        kLine = 4,    // line style, pattern and thickness
        kFill = 8,    // fill style, colour and user pattern
        kAll = kText | kColour | kLine | kFill,
    };

    explicit SavedSettings(uint8_t parts = kAll);
    ~SavedSettings();
    SavedSettings(const SavedSettings&) = delete;
    SavedSettings& operator=(const SavedSettings&) = delete;

private:
    uint8_t parts_;
    textsettingstype text_{};
    int colour_ = 0;
    linesettingstype line_{};
    fillsettingstype fill_{};
    char pattern_[8] = {};
};

}  // namespace bgi
